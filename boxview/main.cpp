// main.cpp
// boxview: ten textured crates seen through a fly camera.
#include "Boxview.h"
#include "Shader.h"

Camera camera = makeCrateCamera();

int main() {
    // A matrix the shader lacks is reported, and the program waits for a key.
    Shader::pauseOnMissingMatrix = true;
    return runBoxview(camera);
}
