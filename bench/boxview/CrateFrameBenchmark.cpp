// CrateFrameBenchmark.cpp
// Frame time of boxview's crate scene beside an empty frame (clear and swap
// only), at 800x600, in one run. Run from boxview/ so that its files are found.
// Usage: crate_frame_benchmark [steady frames]
#include <cstdio>
#include <cstdlib>

#include "CrateScene.h"
#include "FrameBenchmark.h"

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    const int warmUp = 30;

    Camera crateCamera = makeCrateCamera();
    CrateScene crates;
    const FrameFigures crateFigures = measureFrames("crates", crateCamera, crateSceneHooks(crates, crateCamera), warmUp, frames);

    Camera emptyCamera = makeCrateCamera();
    const FrameFigures emptyFigures = measureFrames("empty", emptyCamera, emptyScene(), warmUp, frames);

    printFrameFigures("crate frame", crateFigures);
    printFrameFigures("empty frame", emptyFigures);
    printRatio("crate median / empty median (target 1.25)", median(crateFigures.frameSeconds),
               median(emptyFigures.frameSeconds));
    return 0;
}
