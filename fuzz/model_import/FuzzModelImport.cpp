// FuzzModelImport.cpp
// libFuzzer entry: arbitrary bytes as a model's OBJ, MTL and image files,
// imported through Model and drawn on a hidden GL 3.3 core context.
// Run under an X server (xvfb-run); see fuzz/README.md.
#include <glad/gl.h>
#include <GLFW/glfw3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "HiddenGlContext.h"
#include "SplitInput.h"

namespace {

std::string folder;
std::optional<Shader> shader;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (createHiddenGlContext("Kelvara fuzz") == nullptr) {
        std::fprintf(stderr, "no OpenGL 3.3 core context: is DISPLAY set to an X server?\n");
        std::exit(1);
    }
    // Each worker process has a folder of its own for the files of one input.
    folder = (std::filesystem::temp_directory_path() / ("kelvara-fuzz-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(folder);
    shader.emplace(makeFuzzShader(folder));
    // The loader's messages would drown the fuzzer's own output.
    std::cout.setstate(std::ios::badbit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SplitInput input = splitInput(data, size);
    if (reachesKnownAssimpCrash(input)) return -1;  // not added to the corpus
    importAndDraw(input, folder, *shader);
    return 0;
}
