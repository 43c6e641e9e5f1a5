// ProgramEntry.h
// A program as main, the tools and the benchmarks start it: its name, the
// camera it starts with, how it runs its scene through the shell, and the keys
// it reads. Each program declares one, <name>Entry in <name>/Program.cpp:
//
//     extern const ProgramEntry boxviewEntry = programEntry<Boxview, makeCrateCamera>("boxview");
//
// where Boxview holds the scene's state and gives its hooks. One main serves
// every program (ProgramMain.cpp).
#pragma once

#include <vector>

#include "Camera.h"
#include "Shell.h"

// What main has the shader do about a matrix uniform its program lacks: say
// so, or also wait for Enter on a console, once for each such name.
enum class MissingMatrix { report, reportAndPause };

struct ProgramEntry {
    const char* name;  // its folder, as programs.txt lists it
    Camera (*startCamera)();
    // Runs the program on camera until its window closes and returns the
    // shell's exit code. main gives an empty driver; the tools give theirs.
    int (*run)(Camera& camera, const FrameDriver& driver);
    std::vector<int> (*keys)();  // GLFW key codes, as one frame asks for them
    MissingMatrix missingMatrix;  // main's; the tools always only report
};

// Builds a Scene (the objects its hooks work on, which outlive the shell) and
// runs the shell on its hooks(camera). On a page the frame loop waits inside
// this function: see docs/how-it-works.md.
template <typename Scene>
int runProgram(Camera& camera, const FrameDriver& driver) {
    Scene scene;
    return runShell(camera, scene.hooks(camera), driver);
}

// The keys a Scene's frame asks about, from a scene and camera of its own.
template <typename Scene, Camera (*startCamera)()>
std::vector<int> programKeys() {
    Camera camera = startCamera();
    Scene scene;
    return keysAsked(camera, scene.hooks(camera));
}

// The entry of a program whose scene state is Scene.
template <typename Scene, Camera (*startCamera)()>
constexpr ProgramEntry programEntry(const char* name, MissingMatrix missingMatrix = MissingMatrix::report) {
    return {name, startCamera, runProgram<Scene>, programKeys<Scene, startCamera>, missingMatrix};
}
