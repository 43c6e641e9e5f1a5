// WindowRemapTest.cpp
// The real binaries' windows unmapped and mapped again, as another client can
// do without a window manager, while the pointer moves elsewhere: the jump of
// the cursor position on losing and regaining the focus turns nothing, and
// the mouse turns the view as before once the window is back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "AppRun.h"
#include "Paths.h"

namespace {

class WindowRemap : public ::testing::TestWithParam<const char*> {};

// xdotool on the server's display, on its one window titled "Kelvara".
bool onKelvaraWindow(const XServer& server, const std::string& commands) {
    const std::string line = "DISPLAY=" + server.name() + " xdotool search --name '^Kelvara$' " + commands + " >/dev/null 2>&1";
    return std::system(line.c_str()) == 0;
}

}  // namespace

TEST_P(WindowRemap, TurnsNothingWhenTheWindowComesBack) {
    // Unmapping is another X client's doing, under an X server without a
    // window manager: Linux's. Wine's windows are Wine's to map.
    if (!windowsProgramsDir().empty()) GTEST_SKIP() << "the Windows programs' windows are mapped by Wine";
    const std::string program = GetParam();
    XServer server;
    ASSERT_TRUE(server.running());
    AppProcess app(server, programBinary(program), sourceDir() + "/" + program);
    ASSERT_TRUE(app.waitForWindow());
    const Image before = app.waitForStillPicture(60.0);
    ASSERT_FALSE(before.empty());

    ASSERT_TRUE(onKelvaraWindow(server, "windowunmap --sync"));
    // Far from where the window had the pointer captured.
    ASSERT_EQ(std::system(("DISPLAY=" + server.name() + " xdotool mousemove 1000 700").c_str()), 0);
    ASSERT_TRUE(onKelvaraWindow(server, "windowmap --sync windowfocus --sync"));
    const Image after = app.waitForStillPicture(60.0);
    EXPECT_LE(compareImages(before, after, 3).differingPixels, 100) << "the view stayed where it was";

    // The mouse still turns the view, in steps: the first motion after the
    // focus came back may only be taken as where the cursor is.
    for (int step = 0; step < 4; ++step) app.moveMouseBy(50, 0);
    bool turned = false;
    for (const auto start = std::chrono::steady_clock::now();
         !turned && std::chrono::steady_clock::now() - start < std::chrono::seconds(60);) {
        turned = compareImages(after, app.capture(), 3).differingPixels > 10000;
    }
    EXPECT_TRUE(turned);

    app.key("Escape");
    EXPECT_EQ(app.waitForExit(60.0), 0);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, WindowRemap, ::testing::Values("boxview", "catwalk"),
                         [](const auto& info) { return std::string(info.param); });
