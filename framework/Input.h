// Input.h
// The shell's input and timing logic, free of GL and window calls so that tests
// and tools can drive it with scripted keys and a fixed clock.
#pragma once

#include <functional>

#include "Camera.h"

// Answers whether a key (a GLFW key code) is held this frame. The programs ask
// GLFW; tests and tools answer from a script.
using KeyHeld = std::function<bool(int key)>;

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
};

// Scroll zooms with the vertical offset; the horizontal one is ignored.
void onScroll(Camera& camera, double offsetX, double offsetY);

// The shared fly-camera keys, each tested on its own in this order:
// Esc, W, S, A, D, T (only for a rolling camera), R, F.
void handleCameraKeys(const KeyHeld& held, Camera& camera, float frameDelta,
                      const std::function<void()>& requestClose);
