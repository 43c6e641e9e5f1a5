// GlErrorSessionTest.cpp
// Built in the checked build only, where the GL loader checks for an error
// after every GL call and writes "GLAD: ERROR ..." to standard error: both
// programs driven through a whole session of keys, turns, zooms to both
// limits, resizes and the gait, without a single GL error or sanitizer report.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AppRun.h"
#include "Paths.h"

namespace {

struct SessionCase {
    const char* program;
    std::vector<const char*> keys;  // each held for a moment, in turn
};

void PrintTo(const SessionCase& c, std::ostream* os) { *os << c.program; }

void hold(AppProcess& app, const std::string& key) {
    app.keyDown(key);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    app.keyUp(key);
}

class GlErrorSession : public ::testing::TestWithParam<SessionCase> {};

}  // namespace

TEST_P(GlErrorSession, MakesNoGlErrorThroughAWholeSession) {
    const SessionCase& c = GetParam();
    XServer server;
    ASSERT_TRUE(server.running());
    AppProcess app(server, programBinary(c.program), sourceDir() + "/" + c.program);
    ASSERT_TRUE(app.waitForWindow());
    app.waitForStillPicture(60.0);

    for (const char* key : c.keys) hold(app, key);
    app.moveMouseBy(120, -80);
    app.moveMouseBy(-300, 200);
    app.scroll(true, 60);   // to the narrowest field of view
    app.scroll(false, 60);  // and back to the widest
    app.resizeWindow(400, 300);
    app.waitForStillPicture(60.0);
    app.resizeWindow(1000, 700);
    app.waitForStillPicture(60.0);

    app.key("Escape");
    EXPECT_EQ(app.waitForExit(60.0), 0);
    EXPECT_EQ(app.errorOutput(), "");
}

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, GlErrorSession,
    ::testing::Values(SessionCase{"boxview", {"w", "s", "a", "d", "r", "f", "t", "g"}},
                      SessionCase{"catwalk", {"w", "s", "a", "d", "t", "r", "f", "F1", "F2", "F3", "F4", "F5", "F6",
                                              "F7", "F8", "o", "F9", "F10", "F11", "p", "F12", "g", "w", "h"}}),
    [](const auto& info) { return std::string(info.param.program); });
