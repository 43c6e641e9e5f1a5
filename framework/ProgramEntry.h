// ProgramEntry.h
// A program as the tools and benchmarks start it: its name, the camera it
// starts with, its entry function, which runs its scene through the shell,
// and the keys it reads.
#pragma once

#include <vector>

#include "Camera.h"
#include "Shell.h"

struct ProgramEntry {
    const char* name;  // its folder, as programs.txt lists it
    Camera (*startCamera)();
    int (*run)(Camera& camera, const FrameDriver& driver);
    std::vector<int> (*keys)();  // GLFW key codes, as one frame asks for them
};
