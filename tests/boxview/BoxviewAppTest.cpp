// BoxviewAppTest.cpp
// The real boxview binary on a private X server, driven with real key events
// and read back as pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "AppRun.h"
#include "Occurrences.h"
#include "Paths.h"

namespace fs = std::filesystem;

namespace {


std::string boxviewBinary() { return programBinary("boxview"); }

std::string scratchTree(const std::string& name) { return scratchProgramTree(name) + "/boxview"; }

bool isClear(const std::array<int, 3>& c) { return colourDistance(c, clearColourBytes()) <= 3; }

// The capture tool's first frame from the starting camera: what each image
// and the shader's mix of them give at a point, whatever their colours.
const Image& firstFrameReference() {
    static const Image reference = loadImage(sourceDir() + "/tests/golden/references/crates-first-0000.png");
    return reference;
}

// Inside a face of a crate, away from its edges, a frame differs from another
// drawn alike by a few levels at most.
constexpr int sameColour = 8;
bool sameAt(const Image& a, const Image& b, int x, int y) { return colourDistance(a.at(x, y), b.at(x, y)) <= sameColour; }

// A vertex shader without "view", in place of boxview's: every frame reports the missing matrix.
void dropViewMatrix(const std::string& workingDir) {
    std::ofstream(fs::path(workingDir) / "../include/shader/vertexShaderContainer.vs")
        << "#version 330 core\nlayout (location = 0) in vec3 aPos;\nlayout (location = 1) in vec2 aTexCoord;\n"
           "out vec2 TexCoord;\nuniform mat4 model;\nuniform mat4 projection;\n"
           "void main() { gl_Position = projection * model * vec4(aPos, 1.0); TexCoord = aTexCoord; }\n";
}

// A pseudo-terminal: the program reads its end as a console a person types into.
class Terminal {
public:
    Terminal() : master(posix_openpt(O_RDWR | O_NOCTTY)) {
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) name = ptsname(master);
    }
    ~Terminal() {
        if (master >= 0) close(master);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    std::string name;  // the program's end; empty when none could be made
    void type(const std::string& text) { EXPECT_EQ(write(master, text.data(), text.size()), ssize_t(text.size())); }

private:
    int master;
};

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
    ASSERT_FALSE(firstFrameReference().empty());
    for (auto [x, y] : {std::pair{400, 300}, {500, 200}, {300, 400}}) {
        EXPECT_TRUE(sameAt(first, firstFrameReference(), x, y)) << x << "," << y;
    }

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
    EXPECT_TRUE(sameAt(zoomed, first, 400, 300));  // the middle of cube 0's face stays in the middle
    EXPECT_TRUE(isClear(first.at(400, 130)));
    EXPECT_FALSE(isClear(zoomed.at(400, 130)));

    if (knownWineDifference("the first relative mouse motion after focus changes nothing")) {
        app.moveMouseBy(10, 0);
        app.waitForStillPicture();
    }
    app.moveMouseBy(300, 0);  // turn right: cube 0 moves to the left of the picture
    const Image turned = app.waitForStillPicture();
    EXPECT_FALSE(sameAt(turned, first, 400, 300));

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
    // Without a console nobody can answer: no wait, no prompt.
    dropViewMatrix(workingDir);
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

TEST_F(BoxviewApp, SavedShaderShowsWithoutARestartAndABrokenOneKeepsThePicture) {
    const std::string workingDir = scratchTree("boxview-live-shader");
    const std::string fragment = workingDir + "/../include/shader/fragmentShaderContainer.fs";
    const std::string shipped = readBytes(fragment);
    AppProcess app(server, boxviewBinary(), workingDir);
    ASSERT_TRUE(app.waitForWindow());
    const Image golden = app.waitForStillPicture();
    ASSERT_TRUE(sameAt(golden, firstFrameReference(), 500, 200));

    // The face image alone, read through the sampler on unit 1: black around
    // the face, where its image is transparent, and the face in the middle.
    saveBytes(fragment,
              "#version 330 core\nin vec2 TexCoord;\nout vec4 FragColor;\nuniform sampler2D texture2;\n"
              "void main() { FragColor = vec4(texture(texture2, TexCoord).rgb, 1.0); }\n");
    const auto faceAlone = [](const Image& p) {
        return colourDistance(p.at(500, 200), {0, 0, 0}) <= 8 && colourDistance(p.at(400, 300), {0, 0, 0}) > 40;
    };
    const Image edited = app.waitForPicture(faceAlone);
    ASSERT_TRUE(faceAlone(edited)) << "the saved shader never showed";

    // A compile error on line 5: the start-up reports with that line, and the last working program stays.
    saveBytes(fragment, "#version 330 core\nout vec4 FragColor;\nvoid main()\n{\n    FragColor = vec4(1.0) +;\n}\n");
    ASSERT_TRUE(app.waitForOutput("ERROR::PROGRAM_LINKING_ERROR of type: PROGRAM\n"));
    ASSERT_TRUE(app.waitForOutput(" -- --------------------------------------------------- -- \n"));
    const std::string reports = app.output();
    EXPECT_EQ(reports.rfind("ERROR::SHADER_COMPILATION_ERROR of type: FRAGMENT\n0:5(", 0), 0u) << reports;
    EXPECT_EQ(compareImages(edited, app.waitForStillPicture(), 3).differingPixels, 0);

    // The shipped text again: the start-up picture, and no further message.
    saveBytes(fragment, shipped);
    const auto isGolden = [&golden](const Image& p) { return compareImages(golden, p, 3).differingPixels < 50; };
    EXPECT_TRUE(isGolden(app.waitForPicture(isGolden)));

    app.key("Escape");
    EXPECT_EQ(app.waitForExit(), 0);
    EXPECT_EQ(app.output(), reports);
}

TEST_F(BoxviewApp, MissingMatrixUniformWaitsForEnterOnceOnAConsole) {
    const std::string workingDir = scratchTree("boxview-no-view-console");
    dropViewMatrix(workingDir);
    Terminal terminal;
    ASSERT_FALSE(terminal.name.empty()) << "no pseudo-terminal";
    const std::string prompt = "Press Enter to continue . . . ";
    AppProcess app(server, boxviewBinary(), workingDir, {-1, {}, terminal.name});
    ASSERT_TRUE(app.waitForWindow());
    const auto start = std::chrono::steady_clock::now();
    while (app.output().find(prompt) == std::string::npos &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_NE(app.output().find(prompt), std::string::npos) << app.output().substr(0, 200);
    terminal.type("\r");  // what the Enter key sends; the terminal reads it as the line's end
    // Frames go on after the one answer: the crates are drawn, and Esc ends the program.
    const Image picture = app.waitForStillPicture();
    EXPECT_FALSE(isClear(picture.at(400, 300)));
    app.key("Escape");
    EXPECT_EQ(app.waitForExit(), 0);
    const std::string out = app.output();
    EXPECT_EQ(occurrences(out, prompt), 1);
    EXPECT_GT(occurrences(out, "not find setMatrix4fv\n"), 1);
}
