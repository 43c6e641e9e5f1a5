// CatCamera.h
// catwalk's fly camera: how it moves, and where it starts.
#pragma once

#include "Camera.h"

constexpr CameraSettings catCameraSettings{3.0f, true};  // 3 units per second, T rolls it

// Above and to the right of the cat, looking down at it.
inline Camera makeCatCamera() {
    return Camera({2.5f, 1.25f, 5.0f}, {0.0f, 1.0f, 0.0f}, -115.0f, -20.0f, catCameraSettings);
}
