// Shell.h
// The window, input and frame loop that both programs run: GLFW start-up with a
// 3.3 core context, the callbacks, and each frame the keys, the scene's update,
// the clear and the scene's drawing.
#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "Camera.h"
#include "Input.h"
#include "ShaderReload.h"

struct GLFWwindow;

constexpr unsigned int windowWidth = 800;
constexpr unsigned int windowHeight = 600;
// What the colour buffer is cleared to every frame (red, green, blue, alpha).
constexpr glm::vec4 clearColour{0.2f, 0.3f, 0.3f, 1.0f};

// The clear colour as the 8-bit channels a frame holds (red, green, blue).
inline std::array<int, 3> clearColourBytes() {
    const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255.0f)); };
    return {byte(clearColour.r), byte(clearColour.g), byte(clearColour.b)};
}

// What a program adds to the shell. Each frame runs the shared keys, then
// handleKeys, then update, then the clear and draw: drawing only draws.
// keyPressed is the one event hook: it runs as the window reports a key
// going down, once for each press (not for the repeats of a key held), after
// the frame that was drawn and before the next one's keys.
struct SceneHooks {
    std::function<void()> prepare;                                          // once, first, before the window: no GL
    std::function<void()> setUp;                                            // once, before the first frame
    std::function<void(const KeyHeld& held, float frameDelta)> handleKeys;  // after the shared keys
    std::function<void(float frameDelta)> update;                           // after the keys
    std::function<void()> draw;                                             // after the clear
    std::function<void(int key)> keyPressed;                                // a GLFW_KEY_... pressed
    std::function<void()> cleanUp;                                          // after the loop, before glfwTerminate
    // Live shaders: the programs setUp built and their files, which the shell
    // builds again before the frame after one of them changes; then
    // shadersRebuilt sets the uniforms that setUp set once.
    std::function<std::vector<ShaderSource>()> shaders;
    std::function<void()> shadersRebuilt;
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

// One frame's keys as the frame loop handles them: the shared ones, then the scene's.
void handleFrameKeys(const KeyHeld& held, Camera& camera, const SceneHooks& scene, float frameDelta,
                     const std::function<void()>& requestClose);

// Every key one frame asks about, in that order, with none held: the keys the
// program reads, for the pages that run it.
std::vector<int> keysAsked(Camera& camera, const SceneHooks& scene);

// Runs the whole program: 0 after the window was closed, -1 when the window or
// the GL loader fails to start.
int runShell(Camera& camera, const SceneHooks& scene, const FrameDriver& driver = {});
