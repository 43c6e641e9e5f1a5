// main.cpp
// catwalk: an articulated cat on grass, posed by hand or walking, seen through a fly camera.
#include "CatScene.h"

Camera camera = makeCatCamera();

int main() {
    // Both outlive the shell: the models are freed after glfwTerminate.
    CatScene cat;
    CatPoseControl pose;
    return runShell(camera, catSceneHooks(cat, pose, camera));
}
