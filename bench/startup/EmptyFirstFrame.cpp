// EmptyFirstFrame.cpp
// The empty GLFW program: the shell alone (window, context, clear and swap)
// with boxview's camera and nothing drawn, stopping after its first swapped
// frame. The start-up benchmark's baseline.
#include "CrateCamera.h"
#include "FirstFrameDriver.h"

int main() {
    Camera camera = makeCrateCamera();
    return runShell(camera, SceneHooks{}, firstFrameDriver());
}
