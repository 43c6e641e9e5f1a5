// GoldenFrameTest.cpp
// The capture tool's frames of both programs, at a fixed clock and scripted
// keys, against committed reference pictures. A differing frame leaves a diff
// picture (differing pixels in red) beside the captured one. With
// KELVARA_UPDATE_GOLDEN set in the environment each case writes its frame over
// the reference instead (scripts/update-golden.sh, after an intended change).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "GoldenCompare.h"
#include "Image.h"
#include "Paths.h"

namespace {

struct GoldenCase {
    const char* timeline;  // under tools/capture/timelines/
    const char* frame;     // the saved frame's file name
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.timeline; }

class GoldenFrame : public ::testing::TestWithParam<GoldenCase> {};

}  // namespace

TEST_P(GoldenFrame, MatchesTheReference) {
    const GoldenCase& c = GetParam();
    const std::string out = scratchDir(std::string("golden-") + c.timeline);
    const std::string command = binaryDir() + "/tools/capture/capture " + sourceDir() + "/tools/capture/timelines/" +
                                c.timeline + ".tl " + out + " " + sourceDir();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::string capturedPath = out + "/" + c.frame;
    const std::string referencePath = sourceDir() + "/tests/golden/references/" + c.frame;
    const Image captured = loadImage(capturedPath);
    ASSERT_FALSE(captured.empty()) << "no frame " << c.frame << " in " << out;
    if (std::getenv("KELVARA_UPDATE_GOLDEN") != nullptr) {
        std::filesystem::copy_file(capturedPath, referencePath, std::filesystem::copy_options::overwrite_existing);
        std::cout << "wrote " << referencePath << std::endl;
        return;
    }
    expectMatchesReference(captured, c.frame, out + "/diff-" + c.frame);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, GoldenFrame,
                         ::testing::Values(GoldenCase{"cat-first", "cat-first-0000.png"},
                                           GoldenCase{"cat-mid-gait", "cat-mid-gait-0047.png"},
                                           GoldenCase{"crates-first", "crates-first-0000.png"},
                                           GoldenCase{"crates-turn-zoom", "crates-turn-zoom-0000.png"}),
                         [](const auto& info) {
                             std::string name = info.param.timeline;
                             for (char& ch : name) {
                                 if (ch == '-') ch = '_';
                             }
                             return name;
                         });
