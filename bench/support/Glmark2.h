// Glmark2.h
// Debian's glmark2 (packages glmark2-x11 and glmark2-data) as a reference
// point, run as its own process in a window of our size.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The frame time that glmark2 reports (its mean over the run, in
// milliseconds) for each benchmark description, such as "build:model=cat",
// in order, each run for the given seconds. Nothing, with a message on
// standard error, when glmark2 is missing or reports no frame time for one.
std::optional<std::vector<double>> glmark2FrameMilliseconds(const std::vector<std::string>& benchmarks,
                                                            double secondsEach);
