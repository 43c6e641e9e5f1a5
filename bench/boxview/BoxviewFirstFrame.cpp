// BoxviewFirstFrame.cpp
// boxview as its main runs it, stopping after its first swapped frame, for
// the start-up benchmark. Run from boxview/.
#include "CrateScene.h"
#include "FirstFrameDriver.h"

Camera camera = makeCrateCamera();

int main() {
    Shader::pauseOnMissingMatrix = true;
    CrateScene crates;
    return runShell(camera, crateSceneHooks(crates, camera), firstFrameDriver());
}
