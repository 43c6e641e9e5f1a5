// Glmark2.cpp
#include "Glmark2.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "Shell.h"
#include "Statistics.h"

namespace {

// Swaps not counted at the start, as our benchmarks leave out their first
// frames: the scene's set-up and the driver's warm-up land there.
constexpr size_t warmUpSwaps = 24;

std::vector<double> swapIntervalsMilliseconds(const std::string& stampsPath) {
    std::ifstream stamps(stampsPath);
    std::vector<long long> nanoseconds;
    for (long long stamp = 0; stamps >> stamp;) nanoseconds.push_back(stamp);
    std::vector<double> intervals;
    for (size_t i = warmUpSwaps + 1; i < nanoseconds.size(); ++i) {
        intervals.push_back(static_cast<double>(nanoseconds[i] - nanoseconds[i - 1]) / 1e6);
    }
    return intervals;
}

}  // namespace

std::optional<Glmark2Frame> glmark2Frame(const std::string& benchmark, double seconds) {
    char stampsPath[] = "/tmp/kelvara-glmark2-swaps-XXXXXX";
    const int stampsFile = mkstemp(stampsPath);
    if (stampsFile < 0) return std::nullopt;
    close(stampsFile);

    std::ostringstream command;
    command << "glmark2 -s " << windowWidth << "x" << windowHeight << " -b " << benchmark << ":duration=" << seconds
            << " 2>&1";
    // Only glmark2's process looks its swap function up; the shell in between
    // carries the library without using it.
    setenv("LD_PRELOAD", KELVARA_SWAP_STAMPS_LIBRARY, 1);
    setenv("KELVARA_SWAP_STAMPS", stampsPath, 1);
    FILE* pipe = popen(command.str().c_str(), "r");
    unsetenv("LD_PRELOAD");
    unsetenv("KELVARA_SWAP_STAMPS");
    if (pipe == nullptr) {
        std::remove(stampsPath);
        return std::nullopt;
    }
    std::string output;
    std::optional<double> reported;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        output += line;
        // A result reads "[build] duration=2:model=cat: FPS: 444 FrameTime: 2.255 ms".
        const std::string text = line;
        const size_t at = text.find("FrameTime:");
        if (at != std::string::npos) reported = std::stod(text.substr(at + 10));
    }
    const int status = pclose(pipe);
    const std::vector<double> intervals = swapIntervalsMilliseconds(stampsPath);
    std::remove(stampsPath);
    if (status != 0 || !reported || intervals.empty()) {
        std::fprintf(stderr, "%s\nglmark2 gave no frame time or no swaps (%s): install glmark2-x11 and glmark2-data\n",
                     output.c_str(), command.str().c_str());
        return std::nullopt;
    }
    return Glmark2Frame{median(intervals), *reported};
}
