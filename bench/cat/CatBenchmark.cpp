// CatBenchmark.cpp
// catwalk's figures, run from catwalk/ so that its files are found:
//   cat_benchmark [steady frames of each kind per run] [runs]
//       the cat's frame in its rest pose and walking, beside the empty frame
//       (alternating in one window) and beside glmark2's cat and horse (run
//       after each window closes, at the same size; medians of swap to swap
//       intervals on both sides, glmark2's own mean frame time beside them)
//   cat_benchmark soak <minutes>
//       the gait running for that long, resident memory at the start, after
//       every minute and at the end
#include <GLFW/glfw3.h>
#include <valgrind/valgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CatScene.h"
#include "FrameBenchmark.h"
#include "Glmark2.h"
#include "ResidentMemory.h"

namespace {

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The walking cat's hooks, with the body brought back whenever it has walked
// a stretch, so that it stays in the starting view for the whole run.
SceneHooks walkingInView(CatScene& cat, CatPoseControl& walking, const Camera& camera) {
    constexpr float stretch = 3.0f;
    SceneHooks hooks = catSceneHooks(cat, walking, camera);
    hooks.update = [update = hooks.update, &walking](float frameDelta) {
        update(frameDelta);
        if (walking.pose.bodyPosition.x > stretch / 2) walking.pose.bodyPosition.x -= stretch;
    };
    return hooks;
}

int measureFrames(int frames, int runs) {
    printMachineState();
    // Under valgrind only the instruction counts matter, and glmark2 would run outside it.
    const bool withGlmark2 = !RUNNING_ON_VALGRIND;
    RunFigures figures;
    for (int run = 0; run < runs; ++run) {
        Camera camera = makeCatCamera();
        CatScene cat;
        CatPoseControl rest, walking;
        walking.gaitActive = true;
        const SceneHooks restHooks = catSceneHooks(cat, rest, camera);
        const std::vector<FrameKind> kinds{
            {"cat rest", restHooks}, {"cat walking", walkingInView(cat, walking, camera)}, {"empty", {}}};
        if (!addFrameFigures(figures, camera, restHooks, kinds, frames)) return 1;
        if (withGlmark2) {
            for (const char* model : {"cat", "horse"}) {
                const auto glmark2 = glmark2Frame(std::string("build:model=") + model, 2);
                if (!glmark2) return 1;
                figures.add(std::string("glmark2 ") + model + " frame", glmark2->medianMilliseconds);
                figures.add(std::string("glmark2 ") + model + " mean", glmark2->reportedMilliseconds);
            }
        }
        figures.endRun();
    }
    figures.printSummary();
    figures.printRatio("cat rest frame", "empty frame");
    figures.printRatio("cat walking frame", "empty frame");
    if (withGlmark2) {
        figures.printRatio("cat rest frame", "glmark2 cat frame", 2);
        figures.printRatio("cat walking frame", "glmark2 cat frame", 2);
        figures.printRatio("glmark2 cat mean", "glmark2 cat frame");
    }
    return 0;
}

int soak(double minutes) {
    Camera camera = makeCatCamera();
    CatScene cat;
    CatPoseControl pose;
    pose.gaitActive = true;
    const auto start = Clock::now();
    long startKilobytes = 0;
    long frames = 0;
    int reportedMinutes = 0;
    FrameDriver driver;
    driver.keyHeld = [](int) { return false; };
    driver.ignoreWindowInput = true;
    driver.afterDraw = [&](GLFWwindow* window) {
        ++frames;
        if (frames == 60) {
            startKilobytes = residentKilobytes();
            std::printf("after %ld frames: resident %ld kB\n", frames, startKilobytes);
            std::fflush(stdout);
        }
        const double elapsed = secondsSince(start);
        if (elapsed >= 60.0 * (reportedMinutes + 1)) {
            ++reportedMinutes;
            std::printf("minute %d: %ld frames, resident %ld kB\n", reportedMinutes, frames, residentKilobytes());
            std::fflush(stdout);
        }
        if (elapsed > minutes * 60) glfwSetWindowShouldClose(window, GLFW_TRUE);
    };
    watchWindowErrors();
    if (runShell(camera, catSceneHooks(cat, pose, camera), driver) != 0) {
        reportWindowFailure();
        return 1;
    }
    const long endKilobytes = residentKilobytes();
    std::printf("after %ld frames (%.1f minutes): resident %ld kB (%+ld kB), peak %ld kB, body at x %.1f\n", frames,
                secondsSince(start) / 60, endKilobytes, endKilobytes - startKilobytes, peakResidentKilobytes(),
                pose.pose.bodyPosition.x);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "soak") return soak(std::atof(argv[2]));
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    return measureFrames(frames, runs);
}
