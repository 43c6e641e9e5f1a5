// FirstFrameTest.cpp
// Each real program started from its folder and left alone: its still picture
// matches the reference of the capture tool's first frame, at the same
// tolerance, and Esc ends it silently with exit code 0. The programs run from
// the tree KELVARA_PROGRAM_TREE names when it is set (an unpacked download),
// else from the repository.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AppRun.h"
#include "GoldenCompare.h"
#include "Paths.h"

namespace {

struct FirstFrameCase {
    const char* program;
    const char* reference;  // under tests/golden/references
};
void PrintTo(const FirstFrameCase& c, std::ostream* os) { *os << c.program; }

std::string programTree() {
    const char* tree = std::getenv("KELVARA_PROGRAM_TREE");
    return tree != nullptr && *tree != '\0' ? tree : sourceDir();
}

class FirstFrame : public ::testing::TestWithParam<FirstFrameCase> {};

}  // namespace

TEST_P(FirstFrame, MatchesTheReferenceAndEndsWithEscape) {
    const FirstFrameCase& c = GetParam();
    XServer server;
    ASSERT_TRUE(server.running());
    AppProcess app(server, programBinary(c.program), programTree() + "/" + c.program);
    ASSERT_TRUE(app.waitForWindow());
    const Image picture = app.waitForStillPicture(60.0);
    ASSERT_FALSE(picture.empty());

    ASSERT_NO_FATAL_FAILURE(
        expectMatchesReference(picture, c.reference, scratchDir(std::string("first-frame-") + c.program) + "/diff.png"));

    app.key("Escape");
    EXPECT_EQ(app.waitForExit(60.0), 0);
    EXPECT_EQ(app.output(), "");
}

INSTANTIATE_TEST_SUITE_P(EachProgram, FirstFrame,
                         ::testing::Values(FirstFrameCase{"boxview", "crates-first-0000.png"},
                                           FirstFrameCase{"catwalk", "cat-first-0000.png"}),
                         [](const auto& info) { return std::string(info.param.program); });
