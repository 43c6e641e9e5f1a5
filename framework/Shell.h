// Shell.h
// The window, input and frame loop that both programs run: GLFW start-up with a
// 3.3 core context, the callbacks, the per-frame key handling and clear, and the
// two places where a program's scene plugs in.
#pragma once

#include <functional>

#include "Camera.h"
#include "Input.h"

struct GLFWwindow;

constexpr unsigned int windowWidth = 800;
constexpr unsigned int windowHeight = 600;
// The scenes' projection keeps the initial shape whatever the window's size.
constexpr float projectionAspect = static_cast<float>(windowWidth) / static_cast<float>(windowHeight);

// What a program adds to the shell.
struct Scene {
    std::function<void()> setUp;                                    // once, before the first frame
    std::function<void(const KeyHeld& held, float frameDelta)> handleKeys;  // after the shared keys
    std::function<void()> draw;                                     // every frame, after the clear
    std::function<void()> cleanUp;                                  // after the loop, before glfwTerminate
};

// Where the frame loop reads its clock and keys. The programs leave it empty and
// so read GLFW; tests, tools and benchmarks script it.
struct FrameDriver {
    std::function<double()> timer;                    // glfwGetTime when empty
    KeyHeld keyHeld;                                  // glfwGetKey(...) == GLFW_PRESS when empty
    std::function<void(GLFWwindow* window)> afterDraw;  // every frame, before the swap
    // Set by runs that script all their input: the window system's cursor and
    // scroll events (a pointer warped by another window, say) are then ignored.
    bool ignoreWindowInput = false;
};

// Runs the whole program: 0 after the window was closed, -1 when the window or
// the GL loader fails to start.
int runShell(Camera& camera, const Scene& scene, const FrameDriver& driver = {});
