// XServerTest.cpp
// The tests' private X servers within the display numbers KELVARA_X_DISPLAYS
// names, so that two test runs given ranges apart never meet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include "XServer.h"

namespace {

struct RangeCase {
    // Text as KELVARA_X_DISPLAYS would hold it. first and last are compared only when valid is
    // true, so the zeros of refused rows mean nothing.
    const char* text;
    bool valid;
    int first, last;
};

// Display numbers of this process's own, away from those Xvfb picks itself.
int firstOwnDisplay() { return 5000 + static_cast<int>(getpid() % 1000) * 4; }

// Must come before the XServer it is meant for is constructed. The variable stays set in this
// process, so each test sets its own.
void useDisplays(int first, int last) {
    setenv("KELVARA_X_DISPLAYS", (std::to_string(first) + "-" + std::to_string(last)).c_str(), 1);
}

// Skips the colon that starts the name: ":5936" gives 5936.
int displayNumber(const XServer& server) { return std::atoi(server.name().c_str() + 1); }

}  // namespace

TEST(DisplayRange, IsReadFromItsText) {
    const RangeCase cases[] = {
        {"200-299", true, 200, 299}, {"200", true, 200, 200}, {"7-7", true, 7, 7},     {"", false, 0, 0},
        {"299-200", false, 0, 0},    {"12-ab", false, 0, 0},  {"-5", false, 0, 0},     {"5-", false, 0, 0},
        {" 5", false, 0, 0},         {"1-2-3", false, 0, 0},  {"999999", false, 0, 0},
    };
    for (const RangeCase& c : cases) {
        const std::optional<DisplayRange> range = parseDisplayRange(c.text);
        // Stops the test on a mismatch, since range is dereferenced below for valid rows.
        ASSERT_EQ(range.has_value(), c.valid) << '"' << c.text << '"';
        if (!c.valid) continue;
        EXPECT_EQ(range->first, c.first) << c.text;
        EXPECT_EQ(range->last, c.last) << c.text;
    }
}

TEST(XServer, ServersSideBySideTakeDisplaysWithinTheRange) {
    const int first = firstOwnDisplay();
    // Three displays for two servers, within the four that firstOwnDisplay spaces processes by:
    // process 1234 gets 5936 to 5938, and process 1235 starts at 5940.
    useDisplays(first, first + 2);
    // Both live until the test ends, so the second has to settle on a display the first does not
    // hold.
    XServer one, two;
    ASSERT_TRUE(one.running());
    ASSERT_TRUE(two.running());
    EXPECT_NE(one.name(), two.name());
    for (const XServer* server : {&one, &two}) {
        EXPECT_GE(displayNumber(*server), first) << server->name();
        EXPECT_LE(displayNumber(*server), first + 2) << server->name();
    }
}

TEST(XServer, PassesOverADisplayTakenAndSaysSoWhenNoneIsLeft) {
    const int first = firstOwnDisplay();
    // A range of one pins the first server to a known display.
    useDisplays(first, first);
    XServer taken;
    ASSERT_TRUE(taken.running());
    // The wider range still begins with the display in use, so the next server can only end up on
    // first + 1.
    useDisplays(first, first + 1);
    XServer next;
    ASSERT_TRUE(next.running());
    EXPECT_EQ(next.name(), ":" + std::to_string(first + 1));

    useDisplays(first, first + 1);
    testing::internal::CaptureStderr();
    // taken and next are still alive and hold both displays of the range. Construction still
    // completes, and the failure shows in running() and on standard error.
    XServer none;
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(none.running());
    EXPECT_NE(printed.find("no display in KELVARA_X_DISPLAYS=" + std::to_string(first) + "-" +
                           std::to_string(first + 1)),
              std::string::npos)
        << printed;
}

TEST(XServer, SaysSoWhenTheRangeIsNone) {
    setenv("KELVARA_X_DISPLAYS", "12-ab", 1);
    // The message is printed during construction, so the capture has to surround it.
    testing::internal::CaptureStderr();
    XServer none;
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(none.running());
    EXPECT_NE(printed.find("KELVARA_X_DISPLAYS is \"12-ab\", not a range such as 200-299"), std::string::npos)
        << printed;
}
