// FuzzerSetUp.cpp
#include "FuzzerSetUp.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "HiddenGlContext.h"

std::string setUpFuzzer(const std::string& folderPrefix) {
    if (createHiddenGlContext("Kelvara fuzz") == nullptr) {
        std::fprintf(stderr, "no OpenGL 3.3 core context: is DISPLAY set to an X server?\n");
        std::exit(1);
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (folderPrefix + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The messages go to stdout through C stdio: stdout on the null device.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::exit(1);
    return folder.string();
}
