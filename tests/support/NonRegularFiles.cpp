// NonRegularFiles.cpp
#include "NonRegularFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

// Supplies paths that are not regular files. The directory and the pipe are created inside dir,
// which must exist already.
std::string nullDevice() { return "/dev/null"; }

std::vector<std::string> nonRegularFiles(const std::string& dir) {
    const std::string directory = dir + "/directory";
    std::filesystem::create_directory(directory);
    const std::string pipe = dir + "/pipe";
    EXPECT_EQ(mkfifo(pipe.c_str(), 0644), 0) << pipe;
    return {directory, pipe, "/dev/zero"};
}
