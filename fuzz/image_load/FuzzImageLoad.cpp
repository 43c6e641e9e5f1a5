// FuzzImageLoad.cpp
// libFuzzer entry: arbitrary bytes as an image file, loaded through every
// image load of both programs and uploaded on a hidden GL 3.3 core context.
// Run under an X server (xvfb-run); see fuzz/README.md.
#include <cstdio>
#include <cstdlib>

#include "FuzzerSetUp.h"
#include "ImageLoadPaths.h"

namespace {

std::string folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = setUpFuzzer("kelvara-image-fuzz-");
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
