// HiddenGlContext.cpp
#include "HiddenGlContext.h"

#include <glad/gl.h>
#include <GLFW/glfw3.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {
void printGlfwError(int code, const char* description) {
    std::fprintf(stderr, "GLFW error %#x: %s\n", static_cast<unsigned>(code), description);
}

// How long a context that cannot be made is tried for, about.
constexpr std::chrono::milliseconds maximumWait{12000};

// One try at the window and its context.
GLFWwindow* tryHiddenGlContext(const char* title) {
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

}  // namespace

GLFWwindow* createHiddenGlContext(const char* title) {
    glfwSetErrorCallback(printGlfwError);
    // A display that fails to open is often a server not yet accepting
    // clients, or one busy under load: tried again, waiting longer each time.
    auto pause = std::chrono::milliseconds(50);
    for (auto waited = std::chrono::milliseconds(0); waited < maximumWait; waited += pause, pause *= 2) {
        if (GLFWwindow* window = tryHiddenGlContext(title)) return window;
        glfwTerminate();
        std::this_thread::sleep_for(pause);
    }
    return tryHiddenGlContext(title);
}
