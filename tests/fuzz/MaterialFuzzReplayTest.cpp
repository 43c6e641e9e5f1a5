// MaterialFuzzReplayTest.cpp
// Replays the material library fuzzer's seeds and the inputs it found faults
// with through the normal build: each imports the triangle, its library read
// or refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "FuzzInputs.h"
#include "MaterialLibraryImport.h"
#include "Paths.h"

TEST(MaterialFuzzReplay, SeedsAndFoundInputsImportTheModel) {
    MaterialLibraryImport materialImport(scratchDir("material-fuzz-replay"));
    const std::vector<std::filesystem::path> inputs = fuzzInputs("material_library");
    for (const std::filesystem::path& file : inputs) {
        const std::string bytes = readBytes(file);
        testing::internal::CaptureStdout();
        const int meshes = materialImport.import(bytes);
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(meshes, 1) << file << "\n" << output;
    }
    EXPECT_GT(inputs.size(), 0u);
}
