// HiddenGlContextTest.cpp
// A hidden GL context that cannot be made returns no window and leaves GLFW's
// reason on standard error, so that a test failing for want of a context
// shows why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <GLFW/glfw3.h>

#include "HiddenGlContext.h"

TEST(HiddenGlContext, WithoutAnXServerReturnsNoWindowAndSaysWhy) {
    setenv("DISPLAY", "unix:65000", 1);  // no server listens there
    testing::internal::CaptureStderr();
    GLFWwindow* window = createHiddenGlContext("Kelvara test");
    const std::string printed = testing::internal::GetCapturedStderr();
    glfwTerminate();

    EXPECT_EQ(window, nullptr);
    EXPECT_NE(printed.find("GLFW error"), std::string::npos) << printed;
    EXPECT_NE(printed.find("unix:65000"), std::string::npos) << printed;
}
