// Input.h
// The shell's input and timing logic, free of GL and window calls so that tests
// and tools can drive it with scripted keys and a fixed clock.
#pragma once

#include <functional>
#include <vector>

#include "Camera.h"

// Answers whether a key (a GLFW key code) is held this frame. The programs ask
// GLFW; tests and tools answer from a script.
using KeyHeld = std::function<bool(int key)>;

// The keys pressed during one event poll. A press released again within the
// same poll leaves the key up by the time it is read; remembering the press
// lets the frame after the poll act on it as on a held key, however short it was.
class KeyPresses {
public:
    void onKeyEvent(int key, int action);  // as GLFW's key callback gets them
    bool pressed(int key) const;
    void clear();  // before each poll

private:
    std::vector<int> keys;
};

// Frame timing in single precision: the timer is narrowed to float before the
// subtraction, as the first frame's delta is the time since the timer started.
struct FrameClock {
    float frameDelta = 0.0f;
    float lastFrameTime = 0.0f;

    void tick(double timerSeconds);
};

// Turns absolute cursor positions into camera turns. The first event only
// records where the cursor is, so the view never jumps.
struct CursorTracker {
    float lastCursorX = 400.0f;
    float lastCursorY = 300.0f;
    bool firstCursorEvent = true;

    void onCursorPos(Camera& camera, double x, double y);
    // The next event only records where the cursor is again. For a window
    // that lost or regained the focus (unmapped and mapped again, say): the
    // cursor is let go and captured anew, and its position jumps.
    void forgetLastPosition();
};

// Scroll zooms with the vertical offset; the horizontal one is ignored.
void onScroll(Camera& camera, double offsetX, double offsetY);

// The shared fly-camera keys, each tested on its own in this order:
// Esc, W, S, A, D, T (only for a rolling camera), R, F.
void handleCameraKeys(const KeyHeld& held, Camera& camera, float frameDelta,
                      const std::function<void()>& requestClose);
