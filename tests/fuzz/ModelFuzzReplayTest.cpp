// ModelFuzzReplayTest.cpp
// Replays the fuzzer's seeds and the inputs it found faults with through the
// normal build, and checks that its pre-filter recognises every input known
// to crash inside Debian's assimp.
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
            ASSERT_FALSE(reachesKnownAssimpCrash(input)) << "belongs in known-assimp-crashes";
            testing::internal::CaptureStdout();
            importAndDraw(input, dir, shader);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0u);
}

TEST(FuzzPreFilter, RecognisesEveryKnownAssimpCrash) {
    const std::vector<std::filesystem::path> files = filesIn(fuzzFolder / "known-assimp-crashes");
    EXPECT_FALSE(files.empty());
    for (const std::filesystem::path& file : files) EXPECT_TRUE(reachesKnownAssimpCrash(readInput(file))) << file;
}

TEST(FuzzPreFilter, SkipsOnlyStatementsBeforeTheFirstMaterial) {
    using namespace std::string_literals;  // keeps the NUL in the middle of a case
    struct Case {
        std::string mtl;
        bool skipped;
    };
    const Case cases[] = {
        // MTL part                            skipped
        {"newmtl a\nmap_Kd t.png\n"s, false},
        {"Kd 1 1 1\nnewmtl a\nmap_Kd t.png\n"s, false},
        {"map_Kd t.png\nnewmtl a\n"s, true},
        {"bump t.png\n"s, true},
        {" newmtl a\nmap_Kd t.png\n"s, true},
        {" \tmap_Kd t.png\nnewmtl a\n"s, true},
        {"Ns 5\rnorm t.png\n"s, true},
        {"Ns 5\0disp t.png\n"s, true},
        {"a 1\nnewmtl a\n"s, true},
    };
    for (const Case& c : cases) {
        const std::string bytes = "v 0 0 0\n%%\n" + c.mtl;
        EXPECT_EQ(reachesKnownAssimpCrash(splitInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())),
                  c.skipped)
            << c.mtl;
    }
}
