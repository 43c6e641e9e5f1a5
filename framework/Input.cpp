// Input.cpp
#include "Input.h"

#include <algorithm>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>  // key codes and actions only

// Turns window events and timer readings into state a frame can use. Key presses pile up in a list
// until cleared, tick derives a frame delta from the previous reading, and cursor, scroll and held
// keys become calls on the camera. The delta from tick is what handleCameraKeys expects as
// frameDelta, so tick comes first in a frame.
void KeyPresses::onKeyEvent(int key, int action) {
    // Repeats and releases are ignored, and a key pressed twice is stored once.
    if (action == GLFW_PRESS && !pressed(key)) keys.push_back(key);
}

bool KeyPresses::pressed(int key) const {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void KeyPresses::clear() {
    keys.clear();
}

void FrameClock::tick(double timerSeconds) {
    const float frameTime = static_cast<float>(timerSeconds);
    // Readings of 2.0 and then 2.5 give 0.5; the old reading must be used before it is
    // overwritten.
    frameDelta = frameTime - lastFrameTime;
    lastFrameTime = frameTime;
}

void CursorTracker::onCursorPos(Camera& camera, double x, double y) {
    if (firstCursorEvent) {
        lastCursorX = static_cast<float>(x);
        lastCursorY = static_cast<float>(y);
        firstCursorEvent = false;
    }
    // Reversed in y: screen y grows downwards, and moving the mouse up looks up.
    const float offsetX = static_cast<float>(x - lastCursorX);
    const float offsetY = static_cast<float>(lastCursorY - y);
    lastCursorX = static_cast<float>(x);
    lastCursorY = static_cast<float>(y);
    camera.look(offsetX, offsetY, true);
}

void CursorTracker::forgetLastPosition() {
    firstCursorEvent = true;
}

void onScroll(Camera& camera, double /*offsetX*/, double offsetY) {
    camera.zoomBy(static_cast<float>(offsetY));
}

void handleCameraKeys(const KeyHeld& held, Camera& camera, float frameDelta,
                      const std::function<void()>& requestClose) {
    if (held(GLFW_KEY_ESCAPE)) requestClose();
    if (held(GLFW_KEY_W)) camera.move(CameraMovement::Forward, frameDelta);
    if (held(GLFW_KEY_S)) camera.move(CameraMovement::Backward, frameDelta);
    if (held(GLFW_KEY_A)) camera.move(CameraMovement::Left, frameDelta);
    if (held(GLFW_KEY_D)) camera.move(CameraMovement::Right, frameDelta);
    // T is not even asked about when the camera does not roll.
    if (camera.rolls() && held(GLFW_KEY_T)) camera.roll(frameDelta);
    if (held(GLFW_KEY_R)) camera.move(CameraMovement::Up, frameDelta);
    if (held(GLFW_KEY_F)) camera.move(CameraMovement::Down, frameDelta);
}
