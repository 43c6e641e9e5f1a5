// StartupStamp.h
// What a start-up probe tells the start-up benchmark: the moment it reached
// its end point (the first swapped frame, or the end of its loads) on the
// machine's monotonic clock, which every process shares, and its peak
// resident memory by then, on one line of standard output.
#pragma once

#include <optional>
#include <string>

struct StartupStamp {
    long long monotonicNanoseconds = 0;
    long peakResidentKilobytes = 0;
};

// CLOCK_MONOTONIC, in nanoseconds.
long long monotonicNanoseconds();

// Prints the stamp line for now and flushes it.
void printStartupStamp();

// The stamp line in a probe's output, if it has one.
std::optional<StartupStamp> findStartupStamp(const std::string& output);
