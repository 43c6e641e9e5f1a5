// ConsolePauseInputTest.cpp
// The real wait with standard input a pipe that stays open and never speaks,
// where a read would block for ever: nobody can answer, so nothing is read.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <string>

#include <unistd.h>

#include "ConsolePause.h"

namespace {

TEST(ConsolePause, NeverReadsAnInputNobodyTypesInto) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const int savedInput = dup(STDIN_FILENO);
    ASSERT_GE(savedInput, 0);
    ASSERT_EQ(dup2(pipeEnds[0], STDIN_FILENO), STDIN_FILENO);
    testing::internal::CaptureStdout();
    auto waited = std::async(std::launch::async, [] {
        for (int frame = 0; frame < 3; ++frame) waitForKeyPressOnce("view");
    });
    // A read would block until the pipe speaks: a generous deadline, then the
    // pipe is closed so that a blocked read ends and the test can report it.
    const bool returned = waited.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    close(pipeEnds[1]);
    waited.wait();
    const std::string out = testing::internal::GetCapturedStdout();
    dup2(savedInput, STDIN_FILENO);
    close(savedInput);
    close(pipeEnds[0]);
    std::clearerr(stdin);
    EXPECT_TRUE(returned) << "the wait read a pipe that nobody types into";
    EXPECT_EQ(out, "");
}

}  // namespace
