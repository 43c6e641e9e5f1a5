// FrameBenchmark.cpp
#include "FrameBenchmark.h"

#include <GLFW/glfw3.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

constexpr long blockFrames = 12;  // frames of one kind before the next kind's turn
// The first frame of a block is not timed: it still pays for the switch from
// the previous kind (the first empty frame after the cat's takes about twice
// as long as the ones after it).
constexpr long settleFrames = 1;
constexpr long warmUpCycles = 2;  // turns of every kind before any frame is timed

std::string firstWindowError;

// The first error is the cause; what follows (an uninitialised library, say) is its consequence.
void rememberWindowError(int /*code*/, const char* description) {
    if (firstWindowError.empty()) firstWindowError = description;
}

}  // namespace

void watchWindowErrors() { glfwSetErrorCallback(rememberWindowError); }

std::optional<FrameTimes> measureAlternatingFrames(Camera& camera, const SceneHooks& shared,
                                                   const std::vector<FrameKind>& kinds, int steadyFrames) {
    const long kindCount = static_cast<long>(kinds.size());
    const long timedPerBlock = blockFrames - settleFrames;
    const long blocksPerKind = (steadyFrames + timedPerBlock - 1) / timedPerBlock;
    const long firstTimedBlock = warmUpCycles * kindCount;
    const long frameCount = (firstTimedBlock + blocksPerKind * kindCount) * blockFrames;

    const auto kindOf = [&](long frame) { return static_cast<size_t>((frame / blockFrames) % kindCount); };
    const auto timed = [&](long frame) {
        return frame / blockFrames >= firstTimedBlock && frame < frameCount && frame % blockFrames >= settleFrames;
    };

    // Under callgrind each block is dumped under a name that says what it counted.
    std::vector<std::string> dumpNames;
    for (const FrameKind& kind : kinds) {
        dumpNames.push_back(kind.name + " (" + std::to_string(timedPerBlock) + " frames)");
    }

    FrameTimes times(kinds.size());
    long frame = -1;  // the frame being run, counted from 0
    Clock::time_point frameStart;
    FrameDriver driver;
    driver.timer = [&] {
        // Each frame starts right after the previous one was swapped and its events polled.
        const auto now = Clock::now();
        if (timed(frame)) {
            times[kindOf(frame)].push_back(std::chrono::duration<double>(now - frameStart).count());
            if (frame % blockFrames == blockFrames - 1) CALLGRIND_DUMP_STATS_AT(dumpNames[kindOf(frame)].c_str());
        }
        ++frame;
        if (frame == firstTimedBlock * blockFrames) CALLGRIND_START_INSTRUMENTATION;
        if (timed(frame) && frame % blockFrames == settleFrames) CALLGRIND_ZERO_STATS;
        if (frame == frameCount) CALLGRIND_STOP_INSTRUMENTATION;
        frameStart = now;
        return static_cast<double>(frame) / 60.0;
    };
    driver.keyHeld = [](int) { return false; };
    driver.ignoreWindowInput = true;
    driver.afterDraw = [&](GLFWwindow* window) {
        // This frame is only there to time the last timed one's swap.
        if (frame == frameCount) glfwSetWindowShouldClose(window, GLFW_TRUE);
    };

    SceneHooks alternating;
    alternating.setUp = shared.setUp;
    alternating.cleanUp = shared.cleanUp;
    alternating.handleKeys = [&](const KeyHeld& held, float frameDelta) {
        const SceneHooks& hooks = kinds[kindOf(frame)].hooks;
        if (hooks.handleKeys) hooks.handleKeys(held, frameDelta);
    };
    alternating.update = [&](float frameDelta) {
        const SceneHooks& hooks = kinds[kindOf(frame)].hooks;
        if (hooks.update) hooks.update(frameDelta);
    };
    alternating.draw = [&] {
        const SceneHooks& hooks = kinds[kindOf(frame)].hooks;
        if (hooks.draw) hooks.draw();
    };
    watchWindowErrors();
    if (runShell(camera, alternating, driver) != 0 || frame < frameCount) return std::nullopt;
    return times;
}

void reportWindowFailure() {
    std::fprintf(stderr, "the window or its OpenGL 3.3 core context failed to start (%s): is DISPLAY set to an X server?\n",
                 firstWindowError.empty() ? "no reason given" : firstWindowError.c_str());
}

bool addFrameFigures(RunFigures& figures, Camera& camera, const SceneHooks& shared, const std::vector<FrameKind>& kinds,
                     int steadyFrames) {
    const std::optional<FrameTimes> times = measureAlternatingFrames(camera, shared, kinds, steadyFrames);
    if (!times) {
        reportWindowFailure();
        return false;
    }
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        figures.add(kinds[kind].name + " frame", 1000 * median((*times)[kind]));
        figures.add(kinds[kind].name + " p99", 1000 * percentile((*times)[kind], 0.99));
    }
    return true;
}
