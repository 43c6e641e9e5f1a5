// ModelFuzzReplayTest.cpp
// Replays the fuzzer's seeds and the inputs it found faults with through the
// normal build: among them the material files that crashed Debian's assimp
// before the import refused them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "FuzzInputs.h"
#include "Paths.h"
#include "ModelFixtures.h"
#include "SplitInput.h"

namespace {

SplitInput readInput(const std::filesystem::path& file) {
    const std::string bytes = readBytes(file);
    return splitInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

using ModelFuzzReplay = ModelFilesTest;

}  // namespace

TEST_F(ModelFuzzReplay, SeedsAndFoundInputsImportAndDraw) {
    const Shader shader = makeFuzzShader(dir);
    const std::vector<std::filesystem::path> inputs = fuzzInputs("model_import");
    for (const std::filesystem::path& file : inputs) {
        SCOPED_TRACE(file.string());
        const SplitInput input = readInput(file);
        testing::internal::CaptureStdout();
        importAndDraw(input, dir, shader);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    EXPECT_GT(inputs.size(), 0u);
}
