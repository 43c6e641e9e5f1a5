// CrateFrameBenchmark.cpp
// Frame time of boxview's crate scene beside an empty frame (clear and swap
// only), at 800x600, in one run. Run from boxview/ so that its files are found.
// Usage: crate_frame_benchmark [steady frames]
#include <cstdlib>

#include "CrateScene.h"
#include "FrameBenchmark.h"

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    Camera camera = makeCrateCamera();
    CrateScene crates;
    measureBesideEmptyFrame("crate", camera, crateSceneHooks(crates, camera), frames, 1.25);
    return 0;
}
