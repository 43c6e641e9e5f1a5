// FrameBenchmark.h
// Runs a program's scene through the real shell for a fixed number of frames
// at a fixed clock with no keys held, and reports how long each frame took.
#pragma once

#include <string>
#include <vector>

#include "Shell.h"

struct FrameFigures {
    std::vector<double> frameSeconds;  // steady frames, swap to swap
    double startToFirstFrameSeconds = 0;  // from the start of the run to the first presented frame
};

// Under callgrind (started with --instr-atstart=no), only the steady frames are
// counted and dumped under the given name.
FrameFigures measureFrames(const std::string& name, Camera& camera, const SceneHooks& scene, int warmUpFrames,
                           int steadyFrames);

// Measures the scene's steady frames, then in the same run an empty frame's
// (the shell's clear and swap only), and prints both, their ratio against the
// target, and the process's peak resident memory.
void measureBesideEmptyFrame(const std::string& name, Camera& camera, const SceneHooks& scene, int steadyFrames,
                             double targetRatio);

double median(std::vector<double> values);
double percentile(std::vector<double> values, double fraction);

void printFrameFigures(const std::string& name, const FrameFigures& figures);
void printRatio(const std::string& label, double numerator, double denominator);
