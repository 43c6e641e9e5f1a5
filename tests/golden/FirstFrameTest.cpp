// FirstFrameTest.cpp
// Each real program started from its folder and left alone: its still picture
// matches the reference of the capture tool's first frame, at the same
// tolerance, and Esc ends it silently with exit code 0. The program runs on
// the capture tool's clock, on which its picture holds still at the first
// frame however it moves with time: on Linux the fixed clock preloaded, under
// Wine the Windows build's .exe files built with it (KELVARA_WINDOWS_FIXED_CLOCK
// set). The .exe files of an unpacked download run on their own clock, where
// a picture that never holds still fails the test and says so. The programs
// run from the tree KELVARA_PROGRAM_TREE names when it is set (an unpacked
// download), else from the repository.
#include <gtest/gtest.h>

#include <cstdlib>

#include "FirstFrame.h"
#include "Paths.h"

namespace {

// Whether the programs run on the capture tool's clock: the Linux binaries
// always (with the clock preloaded), the .exe files when built with it.
bool onTheCaptureClock() {
    const char* windowsFixedClock = std::getenv("KELVARA_WINDOWS_FIXED_CLOCK");
    return windowsProgramsDir().empty() || (windowsFixedClock != nullptr && *windowsFixedClock != '\0');
}

std::string programTree() {
    const char* tree = std::getenv("KELVARA_PROGRAM_TREE");
    return tree != nullptr && *tree != '\0' ? tree : sourceDir();
}

class FirstFrame : public ::testing::TestWithParam<FirstFrameCase> {};

}  // namespace

TEST_P(FirstFrame, MatchesTheReferenceAndEndsWithEscape) {
    const FirstFrameCase& c = GetParam();
    expectFirstFrameThenQuietExit(c, programBinary(c.program), programTree() + "/" + c.program, onTheFixedClock());
}

// On the fixed clock no frame after the first lasts any time: a movement key
// held from then on moves nothing, and the picture stays the first frame.
TEST_P(FirstFrame, StaysTheFirstFrameOnTheFixedClockWhileAKeyMoves) {
    if (!onTheCaptureClock()) GTEST_SKIP() << "these .exe files run on their own clock";
    const FirstFrameCase& c = GetParam();
    XServer server;
    ASSERT_TRUE(server.running());
    AppProcess app(server, programBinary(c.program), programTree() + "/" + c.program, onTheFixedClock());
    ASSERT_TRUE(app.waitForWindow());
    ASSERT_FALSE(app.waitForStillPicture(60.0).empty());  // the first frame is drawn

    app.keyDown("w");
    app.letRun(1.0);
    const Image held = app.waitForStillPicture(60.0);
    app.keyUp("w");
    ASSERT_NO_FATAL_FAILURE(
        expectMatchesReference(held, c.reference, scratchDir("fixed-clock-" + c.program) + "/diff.png"));
    app.key("Escape");
    EXPECT_EQ(app.waitForExit(60.0), 0);
}

INSTANTIATE_TEST_SUITE_P(EachProgram, FirstFrame, ::testing::ValuesIn(firstFrameCases()),
                         [](const auto& info) { return info.param.program; });
