// FirstFrameTest.cpp
// Each real program started from its folder and left alone: its still picture
// matches the reference of the capture tool's first frame, at the same
// tolerance, and Esc ends it silently with exit code 0. The programs run from
// the tree KELVARA_PROGRAM_TREE names when it is set (an unpacked download),
// else from the repository.
#include <gtest/gtest.h>

#include <cstdlib>

#include "FirstFrame.h"
#include "Paths.h"

namespace {

std::string programTree() {
    const char* tree = std::getenv("KELVARA_PROGRAM_TREE");
    return tree != nullptr && *tree != '\0' ? tree : sourceDir();
}

class FirstFrame : public ::testing::TestWithParam<FirstFrameCase> {};

}  // namespace

TEST_P(FirstFrame, MatchesTheReferenceAndEndsWithEscape) {
    const FirstFrameCase& c = GetParam();
    expectFirstFrameThenQuietExit(c, programBinary(c.program), programTree() + "/" + c.program);
}

INSTANTIATE_TEST_SUITE_P(EachProgram, FirstFrame, ::testing::ValuesIn(firstFrameCases()),
                         [](const auto& info) { return std::string(info.param.program); });
