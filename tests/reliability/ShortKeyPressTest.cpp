// ShortKeyPressTest.cpp
// Keys tapped faster than a frame on the real binaries: the press and the
// release reach the program in one event poll, and each still acts once.
// The frames are made slow (one rasteriser thread), as on a busy machine.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AppRun.h"
#include "Paths.h"

namespace {

const StartOptions slowFrames{-1, {"LP_NUM_THREADS=0"}};

class ShortKeyPress : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.running()) << "could not start Xvfb"; }

    // Starts the program and waits for its first still picture.
    Image start(AppProcess& app) {
        EXPECT_TRUE(app.waitForWindow());
        return app.waitForStillPicture(60.0);
    }

    XServer server;
};

// The first picture that differs from `from`, or the last one seen after the timeout.
Image waitForChange(AppProcess& app, const Image& from, double timeoutSeconds = 30.0) {
    const auto start = std::chrono::steady_clock::now();
    Image current = app.capture();
    while (compareImages(from, current, 0).differingPixels == 0 &&
           std::chrono::steady_clock::now() - start < std::chrono::duration<double>(timeoutSeconds)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        current = app.capture();
    }
    return current;
}

}  // namespace

TEST_F(ShortKeyPress, EscapeEndsEitherProgram) {
    for (const char* program : {"boxview", "catwalk"}) {
        AppProcess app(server, programBinary(program), sourceDir() + "/" + program, slowFrames);
        ASSERT_FALSE(start(app).empty()) << program;
        app.tap("Escape");
        EXPECT_EQ(app.waitForExit(20.0), 0) << program;
    }
}

TEST_F(ShortKeyPress, GStartsTheGaitAndHStopsIt) {
    AppProcess app(server, programBinary("catwalk"), sourceDir() + "/catwalk", slowFrames);
    const Image standing = start(app);
    ASSERT_FALSE(standing.empty());
    app.tap("g");
    const Image walking = waitForChange(app, standing);
    EXPECT_GT(compareImages(standing, walking, 3).differingPixels, 100) << "the cat walked";
    EXPECT_GT(compareImages(walking, waitForChange(app, walking), 0).differingPixels, 0) << "and walks on";

    app.tap("h");
    const Image stopped = app.waitForStillPicture(30.0);
    EXPECT_EQ(compareImages(stopped, app.capture(), 0).differingPixels, 0) << "the cat stopped";
    app.tap("Escape");
    EXPECT_EQ(app.waitForExit(20.0), 0);
}

TEST_F(ShortKeyPress, TRollsTheCameraOnce) {
    AppProcess app(server, programBinary("catwalk"), sourceDir() + "/catwalk", slowFrames);
    const Image before = start(app);
    ASSERT_FALSE(before.empty());
    app.tap("t");
    waitForChange(app, before);
    const Image rolled = app.waitForStillPicture(30.0);
    EXPECT_GT(compareImages(before, rolled, 3).differingPixels, 100) << "the view rolled";
    EXPECT_EQ(compareImages(rolled, app.capture(), 0).differingPixels, 0) << "once";
    app.tap("Escape");
    EXPECT_EQ(app.waitForExit(20.0), 0);
}
