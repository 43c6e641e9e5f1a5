// FuzzerSetUp.cpp
#include "FuzzerSetUp.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "HiddenGlContext.h"

std::string setUpFuzzer(const std::string& folderPrefix) {
    if (createHiddenGlContext("Kelvara fuzz") == nullptr) {
        std::fprintf(stderr, "no OpenGL 3.3 core context: is DISPLAY set to an X server?\n");
        std::exit(1);
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (folderPrefix + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::cout.setstate(std::ios::badbit);
    return folder.string();
}
