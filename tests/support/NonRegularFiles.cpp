// NonRegularFiles.cpp
#include "NonRegularFiles.h"

#include <sys/stat.h>

#include <filesystem>

std::string nullDevice() { return "/dev/null"; }

std::vector<std::string> nonRegularFiles(const std::string& dir) {
    const std::string directory = dir + "/directory";
    std::filesystem::create_directory(directory);
    const std::string pipe = dir + "/pipe";
    mkfifo(pipe.c_str(), 0644);
    return {directory, pipe, "/dev/zero"};
}
