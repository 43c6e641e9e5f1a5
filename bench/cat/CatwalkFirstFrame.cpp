// CatwalkFirstFrame.cpp
// catwalk as its main runs it, stopping after its first swapped frame, for
// the start-up benchmark. Run from catwalk/.
#include "CatScene.h"
#include "FirstFrameDriver.h"

Camera camera = makeCatCamera();

int main() {
    CatScene cat;
    CatPoseControl pose;
    return runShell(camera, catSceneHooks(cat, pose, camera), firstFrameDriver());
}
