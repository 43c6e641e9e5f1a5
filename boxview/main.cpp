// main.cpp
// boxview: ten textured crates seen through a fly camera.
#include "Boxview.h"
#include "Shader.h"

Camera camera = makeCrateCamera();

int main() {
    // A matrix the shader lacks is reported; on a console the program waits
    // for Enter, once for each such name.
    Shader::pauseOnMissingMatrix = true;
    return runBoxview(camera);
}
