// FrameBenchmark.cpp
#include "FrameBenchmark.h"

#include <GLFW/glfw3.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "ResidentMemory.h"

namespace {
using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
}  // namespace

FrameFigures measureFrames(const std::string& name, Camera& camera, const SceneHooks& scene, int warmUpFrames,
                           int steadyFrames) {
    FrameFigures figures;
    const auto start = Clock::now();
    Clock::time_point previous;
    int frame = 0;  // frames whose timer has been read

    FrameDriver driver;
    driver.timer = [&] {
        // Each frame starts right after the previous one was swapped and its events polled.
        const auto now = Clock::now();
        if (frame == 1) figures.startToFirstFrameSeconds = seconds(now - start);
        if (frame > warmUpFrames) figures.frameSeconds.push_back(seconds(now - previous));
        if (frame == warmUpFrames) CALLGRIND_START_INSTRUMENTATION;
        previous = now;
        ++frame;
        return frame / 60.0;
    };
    driver.keyHeld = [](int) { return false; };
    driver.ignoreWindowInput = true;
    driver.afterDraw = [&](GLFWwindow* window) {
        if (frame == warmUpFrames + steadyFrames) {
            // The last steady frame is timed when the next one would start: close after its swap.
            glfwSetWindowShouldClose(window, GLFW_TRUE);
        }
    };
    SceneHooks measured = scene;
    const auto cleanUp = scene.cleanUp;
    measured.cleanUp = [&] {
        // Time the last frame's swap too, then stop counting before the clean-up.
        figures.frameSeconds.push_back(seconds(Clock::now() - previous));
        CALLGRIND_STOP_INSTRUMENTATION;
        CALLGRIND_DUMP_STATS_AT(name.c_str());
        if (cleanUp) cleanUp();
    };
    runShell(camera, measured, driver);
    return figures;
}

void measureBesideEmptyFrame(const std::string& name, Camera& camera, const SceneHooks& scene, int steadyFrames,
                             double targetRatio) {
    constexpr int warmUpFrames = 30;
    Camera emptyCamera = camera;
    const FrameFigures figures = measureFrames(name, camera, scene, warmUpFrames, steadyFrames);
    const FrameFigures emptyFigures = measureFrames("empty", emptyCamera, SceneHooks{}, warmUpFrames, steadyFrames);
    printFrameFigures(name + " frame", figures);
    printFrameFigures("empty frame", emptyFigures);
    char label[96];
    std::snprintf(label, sizeof label, "%s median / empty median (target %.2f)", name.c_str(), targetRatio);
    printRatio(label, median(figures.frameSeconds), median(emptyFigures.frameSeconds));
    std::printf("peak resident memory %ld kB\n", peakResidentKilobytes());
}

double median(std::vector<double> values) { return percentile(std::move(values), 0.5); }

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
    return values[index];
}

void printFrameFigures(const std::string& name, const FrameFigures& figures) {
    std::printf("%-14s frames %4zu  median %8.3f ms  p99 %8.3f ms  start to first frame %8.1f ms\n", name.c_str(),
                figures.frameSeconds.size(), 1000 * median(figures.frameSeconds),
                1000 * percentile(figures.frameSeconds, 0.99), 1000 * figures.startToFirstFrameSeconds);
}

void printRatio(const std::string& label, double numerator, double denominator) {
    std::printf("%-40s %6.3fx\n", label.c_str(), denominator > 0 ? numerator / denominator : 0.0);
}
