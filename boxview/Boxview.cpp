// Boxview.cpp
#include "Boxview.h"

#include "CrateScene.h"

int runBoxview(Camera& camera, const FrameDriver& driver) {
    CrateScene crates;
    // The hooks hold references to crates and camera, so both must stay alive until the shell
    // returns.
    return runShell(camera, crateSceneHooks(crates, camera), driver);
}

std::vector<int> boxviewKeys() {
    Camera camera = makeCrateCamera();
    CrateScene crates;
    return keysAsked(camera, crateSceneHooks(crates, camera));
}
