// StartupStamp.cpp
#include "StartupStamp.h"

#include <time.h>

#include <cstdio>
#include <sstream>

#include "ResidentMemory.h"

namespace {
// Shared by the printer and the parser, so the two agree on the word that opens a stamp line.
constexpr const char* stampWord = "startup-stamp";
}

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void printStartupStamp() {
    // Read before the memory query and the print, so that neither adds to the stamped moment.
    const long long now = monotonicNanoseconds();
    std::printf("%s %lld %ld\n", stampWord, now, peakResidentKilobytes());
    std::fflush(stdout);
}

std::optional<StartupStamp> findStartupStamp(const std::string& output) {
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word;
        StartupStamp stamp;
        // A line counts only when the word and both numbers parse; "startup-stamp 12" is passed
        // over and the search goes on.
        if (words >> word && word == stampWord && words >> stamp.monotonicNanoseconds >> stamp.peakResidentKilobytes) {
            return stamp;
        }
    }
    return std::nullopt;
}
