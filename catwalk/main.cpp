// main.cpp
// catwalk: an articulated cat on grass, posed by hand or walking, seen through a fly camera.
#include "Catwalk.h"

Camera camera = makeCatCamera();

int main() {
    return runCatwalk(camera);
}
