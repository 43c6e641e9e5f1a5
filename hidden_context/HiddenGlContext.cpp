// HiddenGlContext.cpp
#include "HiddenGlContext.h"

#include <glad/gl.h>
#include <GLFW/glfw3.h>

#include <cstdio>

namespace {
void printGlfwError(int code, const char* description) {
    std::fprintf(stderr, "GLFW error %#x: %s\n", static_cast<unsigned>(code), description);
}
}  // namespace

GLFWwindow* createHiddenGlContext(const char* title) {
    glfwSetErrorCallback(printGlfwError);
    if (!glfwInit()) return nullptr;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* window = glfwCreateWindow(64, 64, title, nullptr, nullptr);
    if (window == nullptr) return nullptr;
    glfwMakeContextCurrent(window);
    if (!gladLoadGL(glfwGetProcAddress)) {
        glfwDestroyWindow(window);
        return nullptr;
    }
    return window;
}
