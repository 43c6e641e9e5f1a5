// FuzzImageLoad.cpp
// libFuzzer entry: arbitrary bytes as an image file, loaded through every
// image load of both programs and uploaded on a hidden GL 3.3 core context.
// Run under an X server (xvfb-run); see fuzz/README.md.
#include <glad/gl.h>
#include <GLFW/glfw3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "HiddenGlContext.h"
#include "ImageLoadPaths.h"

namespace {

std::string folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (createHiddenGlContext("Kelvara fuzz") == nullptr) {
        std::fprintf(stderr, "no OpenGL 3.3 core context: is DISPLAY set to an X server?\n");
        std::exit(1);
    }
    // Each worker process writes its input into a folder of its own.
    folder = (std::filesystem::temp_directory_path() / ("kelvara-image-fuzz-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(folder);
    // The loaders' failure messages would drown the fuzzer's own output.
    std::cout.setstate(std::ios::badbit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string fault = loadThroughEveryPath(data, size, folder);
    if (!fault.empty()) {
        std::fprintf(stderr, "broken promise: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
