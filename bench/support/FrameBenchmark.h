// FrameBenchmark.h
// Runs a program's scene through the real shell at a fixed clock with no keys
// held, alternating in short blocks between kinds of frame (the scene, its
// variants and the empty frame: the shell's clear and swap only), so that a
// change of load on the machine lands on every kind alike.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "RunFigures.h"
#include "Shell.h"

struct FrameKind {
    std::string name;
    SceneHooks hooks;  // only its per-frame hooks are used (keys, update, drawing); SceneHooks{} is the empty frame
};

// Seconds of each timed frame, swap to swap: one list per kind, in the order given.
using FrameTimes = std::vector<std::vector<double>>;

// One run of the shell: `shared`'s set-up, then blocks of each kind in turn
// until every kind has `steadyFrames` timed frames, then `shared`'s clean-up.
// Nothing when the window or its GL context failed to start.
// Under callgrind (started with --instr-atstart=no) only the timed frames are
// counted, each block dumped under its kind's name.
std::optional<FrameTimes> measureAlternatingFrames(Camera& camera, const SceneHooks& shared,
                                                   const std::vector<FrameKind>& kinds, int steadyFrames);

// Keeps GLFW's description of its first error, for reportWindowFailure (the
// programs install no error callback; the benchmarks do, before runShell).
void watchWindowErrors();
// Says on standard error that the window or its GL context failed to start,
// with GLFW's reason when it gave one.
void reportWindowFailure();

// One run as above, each kind's median and 99th percentile added to the run's
// figures as "<kind> frame" and "<kind> p99". False, with a message on
// standard error, when the window or its context failed.
bool addFrameFigures(RunFigures& figures, Camera& camera, const SceneHooks& shared, const std::vector<FrameKind>& kinds,
                     int steadyFrames);
