// Glmark2.cpp
#include "Glmark2.h"

#include <cstdio>
#include <sstream>

#include "Shell.h"

std::optional<std::vector<double>> glmark2FrameMilliseconds(const std::vector<std::string>& benchmarks,
                                                            double secondsEach) {
    std::ostringstream command;
    command << "glmark2 -s " << windowWidth << "x" << windowHeight;
    for (const std::string& benchmark : benchmarks) command << " -b " << benchmark << ":duration=" << secondsEach;
    command << " 2>&1";

    FILE* pipe = popen(command.str().c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string output;
    std::vector<double> frameMilliseconds;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        output += line;
        // A result reads "[build] duration=2:model=cat: FPS: 444 FrameTime: 2.255 ms".
        const std::string text = line;
        const size_t at = text.find("FrameTime:");
        if (at != std::string::npos) frameMilliseconds.push_back(std::stod(text.substr(at + 10)));
    }
    const int status = pclose(pipe);
    if (status != 0 || frameMilliseconds.size() != benchmarks.size()) {
        std::fprintf(stderr, "%s\nglmark2 gave no frame time for each of its benchmarks (%s): "
                     "install glmark2-x11 and glmark2-data\n", output.c_str(), command.str().c_str());
        return std::nullopt;
    }
    return frameMilliseconds;
}
