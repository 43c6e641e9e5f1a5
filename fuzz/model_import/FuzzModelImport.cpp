// FuzzModelImport.cpp
// libFuzzer entry: arbitrary bytes as a model's OBJ, MTL and image files,
// imported through Model and drawn on a hidden GL 3.3 core context.
// Run under an X server (xvfb-run); see fuzz/README.md.
#include <optional>

#include "FuzzerSetUp.h"
#include "SplitInput.h"

namespace {

std::string folder;
std::optional<Shader> shader;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = setUpFuzzer("kelvara-fuzz-");
    shader.emplace(makeFuzzShader(folder));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SplitInput input = splitInput(data, size);
    importAndDraw(input, folder, *shader);
    return 0;
}
