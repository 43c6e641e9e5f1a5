// NonRegularFiles.cpp (Windows)
// Windows has no named pipe in the file system and no endless device.
#include "NonRegularFiles.h"

#include <filesystem>

std::string nullDevice() { return "NUL"; }

std::vector<std::string> nonRegularFiles(const std::string& dir) {
    const std::string directory = dir + "/directory";
    std::filesystem::create_directory(directory);
    return {directory, nullDevice()};
}
