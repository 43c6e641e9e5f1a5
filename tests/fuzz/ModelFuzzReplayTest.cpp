// ModelFuzzReplayTest.cpp
// Replays the fuzzer's seeds and the inputs it found faults with through the
// normal build: among them the material files that crashed Debian's assimp
// before the import refused them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Paths.h"
#include "ModelFixtures.h"
#include "SplitInput.h"

namespace {

const std::filesystem::path fuzzFolder = std::filesystem::path(sourceDir()) / "fuzz" / "model_import";

SplitInput readInput(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    return splitInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

using ModelFuzzReplay = ModelFilesTest;

}  // namespace

TEST_F(ModelFuzzReplay, SeedsAndFoundInputsImportAndDraw) {
    const Shader shader = makeFuzzShader(dir);
    size_t replayed = 0;
    for (const char* folder : {"corpus", "regressions"}) {
        for (const std::filesystem::path& file : filesIn(fuzzFolder / folder)) {
            SCOPED_TRACE(file.string());
            const SplitInput input = readInput(file);
            testing::internal::CaptureStdout();
            importAndDraw(input, dir, shader);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0u);
}
