// AppTest.cpp
// The real newprogram binary on a private X server, driven with real key
// events and read back as pixels.
#include <gtest/gtest.h>

#include <array>

#include "AppRun.h"
#include "Paths.h"

namespace {

// The middle of the window, where the cube always is.
std::array<int, 3> middle(const Image& picture) { return picture.at(picture.width / 2, picture.height / 2); }

bool isClear(const std::array<int, 3>& colour) { return colourDistance(colour, clearColourBytes()) <= 3; }

// The cube's colour in the middle, however the light falls there: orange has
// more red than blue, blue more blue than red (cubeColour and heldColour in
// CubeScene.h).
bool orangeInTheMiddle(const Image& picture) {
    const auto colour = middle(picture);
    return !isClear(colour) && colour[0] > colour[2] + 40;
}
bool blueInTheMiddle(const Image& picture) {
    const auto colour = middle(picture);
    return !isClear(colour) && colour[2] > colour[0] + 40;
}

class NewprogramApp : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.running()) << "could not start Xvfb"; }
    XServer server;
};

}  // namespace

TEST_F(NewprogramApp, DrawsTheCubeOverTheClearColourAndTurnsIt) {
    AppProcess app(server, programBinary("newprogram"), sourceDir() + "/newprogram");
    ASSERT_TRUE(app.waitForWindow());
    const Image first = app.waitForPicture(orangeInTheMiddle);
    ASSERT_TRUE(orangeInTheMiddle(first)) << "no orange cube in the middle of the window";
    EXPECT_TRUE(isClear(first.at(5, 5))) << "the corner is not the clear colour";
    // With no key held, the cube's edges move across the picture.
    const auto turned = [&first](const Image& picture) { return compareImages(first, picture, 8).differingPixels > 100; };
    EXPECT_TRUE(turned(app.waitForPicture(turned))) << "the cube did not turn";
    app.key("Escape");
    EXPECT_EQ(app.waitForExit(), 0);
}

TEST_F(NewprogramApp, CHeldMakesTheCubeBlueUntilItIsLetGo) {
    AppProcess app(server, programBinary("newprogram"), sourceDir() + "/newprogram");
    ASSERT_TRUE(app.waitForWindow());
    ASSERT_TRUE(orangeInTheMiddle(app.waitForPicture(orangeInTheMiddle))) << "the cube does not start orange";
    app.keyDown("c");
    EXPECT_TRUE(blueInTheMiddle(app.waitForPicture(blueInTheMiddle))) << "C held did not turn the cube blue";
    app.keyUp("c");
    EXPECT_TRUE(orangeInTheMiddle(app.waitForPicture(orangeInTheMiddle))) << "the cube stayed blue after C was let go";
    app.key("Escape");
    EXPECT_EQ(app.waitForExit(), 0);
}
