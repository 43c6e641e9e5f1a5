// Catwalk.cpp
#include "Catwalk.h"

#include "CatScene.h"

int runCatwalk(Camera& camera, const FrameDriver& driver) {
    // Both outlive the shell: the models are freed after glfwTerminate.
    CatScene cat;
    CatPoseControl pose;
    return runShell(camera, catSceneHooks(cat, pose, camera), driver);
}

std::vector<int> catwalkKeys() {
    Camera camera = makeCatCamera();
    CatScene cat;
    CatPoseControl pose;
    return keysAsked(camera, catSceneHooks(cat, pose, camera));
}
