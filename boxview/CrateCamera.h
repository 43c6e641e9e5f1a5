// CrateCamera.h
// boxview's fly camera: how it moves, and where it starts.
#pragma once

#include "Camera.h"

constexpr CameraSettings crateCameraSettings{2.5f, false};  // 2.5 units per second, no roll

// At (0, 0, 3) looking along -z, straight at the first crate.
inline Camera makeCrateCamera() {
    return Camera({0.0f, 0.0f, 3.0f}, {0.0f, 1.0f, 0.0f}, -90.0f, 0.0f, crateCameraSettings);
}
