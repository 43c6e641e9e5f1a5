// GlContext.cpp
#include "GlContext.h"

#include <glad/gl.h>
#include <GLFW/glfw3.h>

GLFWwindow* GlContextTest::window = nullptr;
bool GlContextTest::contextReady = false;

void GlContextTest::SetUpTestSuite() {
    if (!glfwInit()) return;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    window = glfwCreateWindow(64, 64, "Kelvara test", nullptr, nullptr);
    if (window == nullptr) return;
    glfwMakeContextCurrent(window);
    contextReady = gladLoadGL(glfwGetProcAddress) != 0;
}

void GlContextTest::TearDownTestSuite() {
    if (window != nullptr) glfwDestroyWindow(window);
    window = nullptr;
    contextReady = false;
    glfwTerminate();
}

void GlContextTest::SetUp() {
    ASSERT_TRUE(contextReady) << "no OpenGL 3.3 core context: is DISPLAY set to an X server (Xvfb)?";
}
