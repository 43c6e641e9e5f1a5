// GlContext.h
// A real OpenGL 3.3 core context for tests: one hidden GLFW window per test
// suite, with the GL entry points loaded. A test that cannot get one fails and says why.
#pragma once

#include <gtest/gtest.h>

struct GLFWwindow;

class GlContextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;  // in the checked build: fails on any GL error the test caused

    static GLFWwindow* window;
    static bool contextReady;
};
