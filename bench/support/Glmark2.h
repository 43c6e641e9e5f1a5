// Glmark2.h
// Debian's glmark2 (packages glmark2-x11 and glmark2-data) as a reference
// point, run as its own process in a window of our size.
#pragma once

#include <optional>
#include <string>

struct Glmark2Frame {
    // Swap to swap, the median over the run after its first frames: counted
    // as our frames are.
    double medianMilliseconds = 0;
    // The frame time glmark2 reports itself: the run's mean, which the
    // slower frames pull above the median.
    double reportedMilliseconds = 0;
};

// One benchmark description, such as "build:model=cat", run for the given
// seconds, its swaps stamped by the preloaded kelvara_swap_stamps library.
// Nothing, with a message on standard error, when glmark2 is missing, fails
// or reports no frame time.
std::optional<Glmark2Frame> glmark2Frame(const std::string& benchmark, double seconds);
