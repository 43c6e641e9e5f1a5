// CrateFrameBenchmark.cpp
// Frame time of boxview's crate scene beside the empty frame (clear and swap
// only), at 800x600, alternating in one window, in several runs. Run from
// boxview/ so that its files are found.
// Usage: crate_frame_benchmark [steady frames of each kind per run] [runs]
#include <algorithm>
#include <cstdlib>

#include "CrateScene.h"
#include "FrameBenchmark.h"

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    printMachineState();
    RunFigures figures;
    for (int run = 0; run < runs; ++run) {
        Camera camera = makeCrateCamera();
        CrateScene crates;
        const SceneHooks hooks = crateSceneHooks(crates, camera);
        if (!addFrameFigures(figures, camera, hooks, {{"crate", hooks}, {"empty", {}}}, frames)) return 1;
        figures.endRun();
    }
    figures.printSummary();
    figures.printRatio("crate frame", "empty frame", 1.25);
    return 0;
}
