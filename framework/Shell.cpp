// Shell.cpp
#include "Shell.h"

#include <glad/gl.h>
#include <GLFW/glfw3.h>

#include <algorithm>
#include <string>

#include "Console.h"
#include "GlfwError.h"
#include "StandardOutput.h"
#include "StandardStreams.h"
#include "WindowFailure.h"
#include "WindowSizeLimit.h"

namespace {

// What the callbacks reach through the window's user pointer.
struct CallbackState {
    Camera* camera;
    const SceneHooks* scene;
    bool ignoreInput;
    CursorTracker cursor;
    KeyPresses presses;
    WindowExtent largestFramebuffer;  // that the context can render, in pixels
};

// Each line on standard output, flushed.
void printLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) printLine({line});
}

CallbackState& callbackState(GLFWwindow* window) {
    return *static_cast<CallbackState*>(glfwGetWindowUserPointer(window));
}

void onFramebufferSize(GLFWwindow* /*window*/, int width, int height) {
    glViewport(0, 0, width, height);
}

// The largest framebuffer the context can render, as the largest window in
// screen coordinates at the window's present ratio of pixels to coordinates.
// A window manager keeps to that limit; without one the frame loop does.
WindowExtent limitWindowSize(GLFWwindow* window, const CallbackState& state) {
    WindowExtent framebuffer, size;
    glfwGetFramebufferSize(window, &framebuffer.width, &framebuffer.height);
    glfwGetWindowSize(window, &size.width, &size.height);
    const WindowExtent largest = largestWindowSize(state.largestFramebuffer, framebuffer, size);
    glfwSetWindowSizeLimits(window, GLFW_DONT_CARE, GLFW_DONT_CARE, largest.width, largest.height);
    return largest;
}

// The driver cannot render a framebuffer beyond the context's limits (it
// crashes on one), and without a window manager nothing stops another client
// from resizing the window so. Its size as the window system has it now is
// checked before each frame is drawn; a window too large is put back within
// the limits, and true is returned: that frame is not drawn.
bool putBackIfTooLarge(GLFWwindow* window, const CallbackState& state) {
    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    if (width <= state.largestFramebuffer.width && height <= state.largestFramebuffer.height) return false;
    WindowExtent size;
    glfwGetWindowSize(window, &size.width, &size.height);
    const WindowExtent largest = limitWindowSize(window, state);
    glfwSetWindowSize(window, std::min(size.width, largest.width), std::min(size.height, largest.height));
    return true;
}

// The largest framebuffer the context can render: its viewport and renderbuffer limits.
WindowExtent largestFramebuffer() {
    GLint viewport[2] = {0, 0};
    GLint renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    return {std::min(viewport[0], renderbuffer), std::min(viewport[1], renderbuffer)};
}

void onCursorPos(GLFWwindow* window, double x, double y) {
    CallbackState& state = callbackState(window);
    if (!state.ignoreInput) state.cursor.onCursorPos(*state.camera, x, y);
}

void onFocus(GLFWwindow* window, int /*focused*/) {
    callbackState(window).cursor.forgetLastPosition();
}

void onKey(GLFWwindow* window, int key, int /*scancode*/, int action, int /*mods*/) {
    CallbackState& state = callbackState(window);
    state.presses.onKeyEvent(key, action);
    if (action == GLFW_PRESS && state.scene->keyPressed) state.scene->keyPressed(key);
}

void onScrollEvent(GLFWwindow* window, double offsetX, double offsetY) {
    CallbackState& state = callbackState(window);
    if (!state.ignoreInput) onScroll(*state.camera, offsetX, offsetY);
}

}  // namespace

void handleFrameKeys(const KeyHeld& held, Camera& camera, const SceneHooks& scene, float frameDelta,
                     const std::function<void()>& requestClose) {
    handleCameraKeys(held, camera, frameDelta, requestClose);
    if (scene.handleKeys) scene.handleKeys(held, frameDelta);
}

std::vector<int> keysAsked(Camera& camera, const SceneHooks& scene) {
    std::vector<int> keys;
    handleFrameKeys([&keys](int key) { keys.push_back(key); return false; }, camera, scene, 0.0f, [] {});
    return keys;
}

int runShell(Camera& camera, const SceneHooks& scene, const FrameDriver& driver) {
    keepStandardStreamsOpen();
    // Work that needs no GL (reading and decoding files, on worker threads)
    // starts here, to run while the window is made.
    if (scene.prepare) scene.prepare();
    // When it fails, so does glfwCreateWindow, and the program ends through
    // that path with its message and -1. Its error is then the reason to give:
    // glfwCreateWindow's own only says that GLFW is not initialised.
    std::string failureReason = glfwInit() ? "" : takeGlfwError();
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);

    GLFWwindow* window = glfwCreateWindow(windowWidth, windowHeight, "Kelvara", nullptr, nullptr);
    if (window == nullptr) {
        if (failureReason.empty()) failureReason = takeGlfwError();
        printLines(windowFailureLines(failureReason));
        showWindowFailure();
        glfwTerminate();
        return -1;
    }
    glfwMakeContextCurrent(window);

    CallbackState state{&camera, &scene, driver.ignoreWindowInput, {}, {}, {}};
    glfwSetWindowUserPointer(window, &state);
    glfwSetFramebufferSizeCallback(window, onFramebufferSize);
    glfwSetCursorPosCallback(window, onCursorPos);
    glfwSetScrollCallback(window, onScrollEvent);
    glfwSetKeyCallback(window, onKey);
    glfwSetWindowFocusCallback(window, onFocus);
    glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_DISABLED);

    if (!gladLoadGL(glfwGetProcAddress)) {
        printLine({"Failed to initialize GLAD"});
        // Without glfwTerminate, as the programs have always ended here: they
        // exit right after, and a later runShell in the same process (the
        // tests, the tools) still starts, glfwInit being a no-op then.
        return -1;
    }
    glEnable(GL_DEPTH_TEST);
    state.largestFramebuffer = largestFramebuffer();
    limitWindowSize(window, state);

    if (scene.setUp) scene.setUp();
    ShaderReload shaderReload(scene.shaders ? scene.shaders() : std::vector<ShaderSource>{});
    showShaderFiles(shaderReload.files());

    const auto timer = driver.timer ? driver.timer : [] { return glfwGetTime(); };
    // Held now, or pressed at some moment of the last poll.
    const KeyHeld held = driver.keyHeld ? driver.keyHeld : KeyHeld([window, &state](int key) {
        return glfwGetKey(window, key) == GLFW_PRESS || state.presses.pressed(key);
    });
    const auto requestClose = [window] { glfwSetWindowShouldClose(window, GLFW_TRUE); };

    FrameClock clock;
    while (!glfwWindowShouldClose(window)) {
        const double now = timer();
        clock.tick(now);
        if (shaderReload.rebuildChanged(now) && scene.shadersRebuilt) scene.shadersRebuilt();

        handleFrameKeys(held, camera, scene, clock.frameDelta, requestClose);
        if (scene.update) scene.update(clock.frameDelta);

        // Right before the clear, the first call of the frame at which the
        // driver reads the window's size: the later the check, the less time
        // another client has to resize the window after it.
        if (putBackIfTooLarge(window, state)) {
            state.presses.clear();
            glfwPollEvents();
            continue;
        }
        glClearColor(clearColour.r, clearColour.g, clearColour.b, clearColour.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        if (scene.draw) scene.draw();
        if (driver.afterDraw) driver.afterDraw(window);

        glfwSwapBuffers(window);
        state.presses.clear();
        glfwPollEvents();
    }

    if (scene.cleanUp) scene.cleanUp();
    glfwTerminate();
    return 0;
}
