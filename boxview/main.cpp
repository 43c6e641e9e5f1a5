// main.cpp
// boxview: ten textured crates seen through a fly camera.
#include "CrateScene.h"
#include "Shell.h"

Camera camera({0.0f, 0.0f, 3.0f}, {0.0f, 1.0f, 0.0f}, -90.0f, 0.0f, crateCameraSettings);

int main() {
    Shader::pauseOnMissingMatrix = true;
    CrateScene crates;
    Scene scene;
    scene.setUp = [&] { crates.setUp(); };
    scene.draw = [&] { crates.draw(camera); };
    scene.cleanUp = [&] { crates.cleanUp(); };
    return runShell(camera, scene);
}
