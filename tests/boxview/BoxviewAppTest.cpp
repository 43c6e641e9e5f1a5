// BoxviewAppTest.cpp
// The real boxview binary on a private X server, driven with real key events
// and read back as pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AppRun.h"
#include "Paths.h"

namespace fs = std::filesystem;

namespace {


std::string boxviewBinary() { return programBinary("boxview"); }

std::string scratchTree(const std::string& name) { return scratchProgramTree(name) + "/boxview"; }

bool isClear(const std::array<int, 3>& c) { return colourDistance(c, clearColourBytes()) <= 3; }
// The face over the wood is a bright yellow; the bare wood a darker orange brown.
bool isFaceYellow(const std::array<int, 3>& c) { return c[0] > 190 && c[1] > 150 && c[2] < 80; }
bool isWood(const std::array<int, 3>& c) { return c[0] > c[1] && c[1] > c[2] && c[0] - c[2] > 40 && c[1] < 145; }

class BoxviewApp : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.running()) << "could not start Xvfb"; }
    XServer server;
};

}  // namespace

TEST_F(BoxviewApp, DrawsTheCratesStillUntilAKeyMovesTheCamera) {
    AppProcess app(server, boxviewBinary(), sourceDir() + "/boxview");
    ASSERT_TRUE(app.waitForWindow());
    const Image first = app.waitForStillPicture();
    ASSERT_EQ(first.width, 800);
    ASSERT_EQ(first.height, 600);

    for (auto [x, y] : {std::pair{0, 0}, {799, 0}, {0, 599}, {799, 599}}) {
        EXPECT_TRUE(isClear(first.at(x, y))) << x << "," << y;
    }
    // Cube 0 straight ahead: the face image over the middle, wood around it.
    EXPECT_TRUE(isFaceYellow(first.at(400, 300)));
    EXPECT_TRUE(isWood(first.at(500, 200)));
    EXPECT_TRUE(isWood(first.at(300, 400)));

    // Nothing held: nothing changes.
    EXPECT_EQ(compareImages(first, app.capture(), 0).differingPixels, 0);

    app.keyDown("w");
    app.letRun(1.0);
    app.keyUp("w");
    const Image closer = app.waitForStillPicture();
    EXPECT_GT(compareImages(first, closer, 3).differingPixels, 10000);

    app.key("Escape");
    EXPECT_EQ(app.waitForExit(), 0);
    EXPECT_EQ(app.output(), "");
}

TEST_F(BoxviewApp, MouseTurnsAndScrollZooms) {
    AppProcess app(server, boxviewBinary(), sourceDir() + "/boxview");
    ASSERT_TRUE(app.waitForWindow());
    const Image first = app.waitForStillPicture();

    app.scroll(true, 10);  // forward narrows the field of view: cube 0 grows past its old edge
    const Image zoomed = app.waitForStillPicture();
    EXPECT_TRUE(isFaceYellow(zoomed.at(400, 300)));
    EXPECT_TRUE(isClear(first.at(400, 130)));
    EXPECT_TRUE(isWood(zoomed.at(400, 130)));

    if (knownWineDifference("the first relative mouse motion after focus changes nothing")) {
        app.moveMouseBy(10, 0);
        app.waitForStillPicture();
    }
    app.moveMouseBy(300, 0);  // turn right: cube 0 moves to the left of the picture
    const Image turned = app.waitForStillPicture();
    EXPECT_FALSE(isFaceYellow(turned.at(400, 300)));

    app.key("Escape");
    EXPECT_EQ(app.waitForExit(), 0);
}

TEST_F(BoxviewApp, MissingImageIsReportedOnceAndTheCubesAreStillDrawn) {
    for (const char* image : {"awesomeface.png", "container.jpg"}) {
        SCOPED_TRACE(image);
        const std::string workingDir = scratchTree("boxview-missing");
        fs::remove(fs::path(workingDir) / image);
        AppProcess app(server, boxviewBinary(), workingDir);
        ASSERT_TRUE(app.waitForWindow());
        const Image picture = app.waitForStillPicture();
        EXPECT_FALSE(isClear(picture.at(400, 300)));
        EXPECT_FALSE(isClear(picture.at(500, 200)));
        app.key("Escape");
        EXPECT_EQ(app.waitForExit(), 0);
        EXPECT_EQ(app.output(), "Failed to load texture\n");
    }
}

TEST_F(BoxviewApp, MissingMatrixUniformReportsEveryFrameWithoutHanging) {
    const std::string workingDir = scratchTree("boxview-no-view");
    // A vertex shader without "view": every frame reports it and pauses; with
    // standard input at its end the pause returns at once.
    std::ofstream(fs::path(workingDir) / "../include/shader/vertexShaderContainer.vs")
        << "#version 330 core\nlayout (location = 0) in vec3 aPos;\nlayout (location = 1) in vec2 aTexCoord;\n"
           "out vec2 TexCoord;\nuniform mat4 model;\nuniform mat4 projection;\n"
           "void main() { gl_Position = projection * model * vec4(aPos, 1.0); TexCoord = aTexCoord; }\n";
    AppProcess app(server, boxviewBinary(), workingDir);
    ASSERT_TRUE(app.waitForWindow());
    app.letRun(2.0);  // a few frames, each reporting the shader
    app.key("Escape");
    EXPECT_EQ(app.waitForExit(), 0);
    const std::string out = app.output();
    ASSERT_FALSE(out.empty());
    std::string lines;
    for (size_t at = 0; at < out.size(); at += 22) lines += out.substr(at, 22) == "not find setMatrix4fv\n" ? "" : "?";
    EXPECT_EQ(lines, "") << out.substr(0, 200);
    EXPECT_EQ(out.size() % 22, 0u);
}
