// MaterialFuzzReplayTest.cpp
// Replays the material library fuzzer's seeds and the inputs it found faults
// with through the normal build: each imports the triangle, its library read
// or refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "MaterialLibraryImport.h"
#include "Paths.h"

TEST(MaterialFuzzReplay, SeedsAndFoundInputsImportTheModel) {
    const std::filesystem::path fuzzFolder = std::filesystem::path(sourceDir()) / "fuzz" / "material_library";
    MaterialLibraryImport materialImport(scratchDir("material-fuzz-replay"));
    size_t replayed = 0;
    for (const char* folder : {"corpus", "regressions"}) {
        for (const std::filesystem::path& file : filesIn(fuzzFolder / folder)) {
            std::ifstream stream(file, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
            testing::internal::CaptureStdout();
            const int meshes = materialImport.import(bytes);
            const std::string output = testing::internal::GetCapturedStdout();
            EXPECT_EQ(meshes, 1) << file << "\n" << output;
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0u);
}
