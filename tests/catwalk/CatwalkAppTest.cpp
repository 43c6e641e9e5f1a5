// CatwalkAppTest.cpp
// The real catwalk binary on a private X server, driven with real key events
// and read back as pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

#include "AppRun.h"
#include "Paths.h"
#include "CatScene.h"
#include "Projection.h"

namespace fs = std::filesystem;

namespace {

std::string catwalkBinary() { return programBinary("catwalk"); }

bool isClear(const std::array<int, 3>& c) { return colourDistance(c, clearColourBytes()) <= 3; }
// The grass is its colour scaled by the light falling on it (never darker
// than a quarter), whatever that colour is; the cat is what is neither the
// clear colour nor grass.
bool isGrass(const std::array<int, 3>& c) {
    const glm::vec3 pixel(c[0], c[1], c[2]);
    const float scale = glm::dot(pixel, grassColour) / glm::dot(grassColour, grassColour);
    const glm::vec3 lit = glm::min(scale * grassColour, glm::vec3(255.0f));
    const glm::vec3 off = glm::abs(pixel - lit);
    return scale > 0.25f * 255.0f && std::max({off.r, off.g, off.b}) <= 12.0f;
}
bool isCat(const std::array<int, 3>& c) { return !isClear(c) && !isGrass(c); }
// The grass in its own colour, as a shader without light draws it under a white light.
bool isUnlitGrass(const std::array<int, 3>& c) {
    const glm::vec3 unlit = glm::round(grassColour * 255.0f);
    return colourDistance(c, {int(unlit.r), int(unlit.g), int(unlit.b)}) <= 8;
}

struct Pixel {
    int x;
    int y;
};

// Where a world point shows in the 800 x 600 window from the starting camera.
glm::vec2 onScreen(const glm::vec3& world) {
    const Camera camera = makeCatCamera();
    const glm::vec4 clip = sceneProjection(camera.zoom) * camera.viewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x + 1.0f) * 400.0f, (1.0f - ndc.y) * 300.0f};
}

std::vector<Pixel> pixelsWhere(const Image& image, bool (*test)(const std::array<int, 3>&)) {
    std::vector<Pixel> found;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (test(image.at(x, y))) found.push_back({x, y});
        }
    }
    return found;
}

glm::vec2 centre(const std::vector<Pixel>& pixels) {
    glm::dvec2 sum{0.0};
    for (const Pixel& p : pixels) sum += glm::dvec2(p.x, p.y);
    return glm::vec2(sum / static_cast<double>(pixels.size()));
}

std::vector<Pixel> differingPixels(const Image& a, const Image& b) {
    std::vector<Pixel> found;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (colourDistance(a.at(x, y), b.at(x, y)) > 3) found.push_back({x, y});
        }
    }
    return found;
}

std::vector<char> catMask(const Image& image) {
    std::vector<char> mask(static_cast<std::size_t>(image.width) * image.height);
    for (const Pixel& p : pixelsWhere(image, isCat)) mask[p.y * image.width + p.x] = 1;
    return mask;
}

// How many pixels of b's cat outline no shift of a's explains, counted over
// b's cat: a cat that only moved scores low, one whose limbs turned scores high.
long catOutlineChangeBeyondShift(const Image& a, const Image& b) {
    const std::vector<char> maskA = catMask(a);
    const std::vector<char> maskB = catMask(b);
    const std::vector<Pixel> catB = pixelsWhere(b, isCat);
    int left = b.width, right = 0, top = b.height, bottom = 0;
    for (const Pixel& p : catB) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    long best = static_cast<long>(catB.size());
    for (int dy = -60; dy <= 60; dy += 2) {
        for (int dx = -40; dx <= 200; dx += 2) {
            long mismatch = 0;
            for (int y = top; y <= bottom; ++y) {
                for (int x = left; x <= right; ++x) {
                    const int sx = x - dx;
                    const int sy = y - dy;
                    const bool inA = sx >= 0 && sy >= 0 && sx < a.width && sy < a.height && maskA[sy * a.width + sx];
                    mismatch += inA != static_cast<bool>(maskB[y * b.width + x]);
                }
            }
            best = std::min(best, mismatch);
        }
    }
    return best;
}

// The head with any swing of its joint: within one unit of the head's joint.
bool nearHead(const Pixel& p) {
    const glm::vec2 head = onScreen({0.7f, 0.4f, 0.0f});
    const float unit = glm::length(onScreen({1.7f, 0.4f, 0.0f}) - head);
    return glm::length(glm::vec2(p.x, p.y) - head) < unit;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

std::string scratchTree(const std::string& name) { return scratchProgramTree(name) + "/catwalk"; }

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

// The window shows before the models are imported: waits for the first drawn
// frame (the clear colour in a corner), then for the picture to settle.
Image waitForScene(AppProcess& app) {
    for (int attempt = 0; attempt < 300; ++attempt) {
        const Image picture = app.capture();
        if (!picture.empty() && isClear(picture.at(0, 0))) break;
    }
    return app.waitForStillPicture();
}

// Holds a key for a few frames: a press and release within one frame's event
// poll would go unseen by the per-frame polling of held keys.
void press(AppProcess& app, const std::string& key) {
    app.keyDown(key);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    app.keyUp(key);
}

class CatwalkApp : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.running()) << "could not start Xvfb"; }

    // The picture of an untouched start, and the program closed again with Esc.
    Image restPicture(const std::string& workingDir, std::string* output = nullptr) {
        AppProcess app(server, catwalkBinary(), workingDir);
        EXPECT_TRUE(app.waitForWindow());
        Image picture = waitForScene(app);
        press(app, "Escape");
        EXPECT_EQ(app.waitForExit(), 0);
        if (output) *output = app.output();
        return picture;
    }

    XServer server;
};

}  // namespace

TEST_F(CatwalkApp, FirstFrameShowsTheCatStandingOnGreenGrassSilently) {
    std::string output;
    const Image picture = restPicture(sourceDir() + "/catwalk", &output);
    ASSERT_EQ(picture.width, 800);
    ASSERT_EQ(picture.height, 600);
    EXPECT_EQ(output, "");

    EXPECT_GT(pixelsWhere(picture, isGrass).size(), 100000u);
    EXPECT_GT(pixelsWhere(picture, isCat).size(), 20000u);
    for (glm::vec3 joint : {glm::vec3{0.0f, 0.0f, 0.0f}, glm::vec3{0.7f, 0.4f, 0.0f}, glm::vec3{-1.0f, 0.0f, 0.0f}}) {
        const glm::vec2 at = onScreen(joint);
        EXPECT_TRUE(isCat(picture.at(static_cast<int>(at.x), static_cast<int>(at.y)))) << at.x << "," << at.y;
    }
    EXPECT_TRUE(isClear(picture.at(0, 0)));
}

TEST_F(CatwalkApp, GaitWalksTheCatTowardsPlusXWithItsLegsAndHStopsIt) {
    AppProcess app(server, catwalkBinary(), sourceDir() + "/catwalk");
    ASSERT_TRUE(app.waitForWindow());
    const Image rest = waitForScene(app);

    press(app, "g");
    const Image walking = app.capture();
    const Image walkingLater = app.capture();
    press(app, "h");
    const Image stopped = app.waitForStillPicture();
    EXPECT_EQ(compareImages(stopped, app.capture(), 0).differingPixels, 0);  // halted: nothing moves

    EXPECT_GT(compareImages(walking, walkingLater, 3).differingPixels, 500);
    const glm::vec2 plusX = onScreen({1.0f, 0.0f, 0.0f}) - onScreen({0.0f, 0.0f, 0.0f});
    const std::vector<Pixel> catAtRest = pixelsWhere(rest, isCat);
    const std::vector<Pixel> catStopped = pixelsWhere(stopped, isCat);
    ASSERT_GT(catStopped.size(), 5000u) << "the cat walked out of the picture";
    EXPECT_GT(glm::dot(centre(catStopped) - centre(catAtRest), plusX), 0.0f);
    EXPECT_GT(catOutlineChangeBeyondShift(rest, stopped), static_cast<long>(catAtRest.size() / 20));

    press(app, "Escape");
    EXPECT_EQ(app.waitForExit(), 0);
    EXPECT_EQ(app.output(), "");
}

TEST_F(CatwalkApp, HeadKeyTurnsOnlyTheHead) {
    AppProcess app(server, catwalkBinary(), sourceDir() + "/catwalk");
    ASSERT_TRUE(app.waitForWindow());
    const Image rest = waitForScene(app);

    app.keyDown("F2");
    app.letRun(0.5);
    app.keyUp("F2");
    const Image headTurned = app.waitForStillPicture();
    const std::vector<Pixel> headChange = differingPixels(rest, headTurned);
    EXPECT_GT(headChange.size(), 300u);
    long awayFromHead = 0;
    for (const Pixel& p : headChange) awayFromHead += !nearHead(p);
    EXPECT_EQ(awayFromHead, 0);

    press(app, "Escape");
    EXPECT_EQ(app.waitForExit(), 0);
    EXPECT_EQ(app.output(), "");
}

TEST_F(CatwalkApp, MissingModelFilesAreReportedInImportOrderAndTheRestIsDrawn) {
    const Image rest = restPicture(sourceDir() + "/catwalk");
    struct Case {
        std::vector<std::string> removed;   // under model/
        std::vector<std::string> reported;  // the files named by the messages, in order
        bool onlyTheHeadGoes;
    };
    const Case cases[] = {
        {{"cat/catHead.obj"}, {"catHead.obj"}, true},
        {{"grass/grass.obj", "cat/catTail2.obj", "cat/catCalf.obj", "cat/catHead.obj"},
         {"catHead.obj", "catCalf.obj", "catCalf.obj", "catTail2.obj", "grass.obj"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed.front());
        const std::string workingDir = scratchTree("catwalk-missing");
        for (const std::string& file : c.removed) ASSERT_TRUE(fs::remove(fs::path(workingDir) / "../model" / file));
        std::string output;
        const Image picture = restPicture(workingDir, &output);

        const std::vector<std::string> messages = lines(output);
        ASSERT_EQ(messages.size(), c.reported.size()) << output;
        for (std::size_t i = 0; i < messages.size(); ++i) {
            EXPECT_EQ(messages[i].rfind("ERROR::ASSIMP:: ", 0), 0u) << messages[i];
            EXPECT_NE(messages[i].find(c.reported[i]), std::string::npos) << messages[i];
        }
        if (!c.onlyTheHeadGoes) continue;
        const std::vector<Pixel> change = differingPixels(rest, picture);
        EXPECT_GT(change.size(), 1000u);
        long awayFromHead = 0;
        for (const Pixel& p : change) awayFromHead += !nearHead(p);
        EXPECT_EQ(awayFromHead, 0);
        const glm::vec2 head = onScreen({0.7f, 0.4f, 0.0f});
        EXPECT_FALSE(isCat(picture.at(static_cast<int>(head.x) + 10, static_cast<int>(head.y) - 10)));
        EXPECT_GT(pixelsWhere(picture, isGrass).size(), 100000u);
    }
}

TEST_F(CatwalkApp, SavedShaderShowsWithoutARestartAndABrokenOneKeepsThePicture) {
    const std::string workingDir = scratchTree("catwalk-live-shader");
    const Image golden = restPicture(workingDir);
    const std::string fragment = workingDir + "/" + catFragmentShaderPath;
    const std::string shipped = readBytes(fragment);
    AppProcess app(server, catwalkBinary(), workingDir);
    ASSERT_TRUE(app.waitForWindow());
    waitForScene(app);

    // Unlit colours from the uniforms set once at start-up: the grass in its
    // own colour under the white light, a black cat.
    saveBytes(fragment,
              "#version 330 core\nout vec4 FragColor;\nuniform vec3 lightColor;\nuniform vec3 objectColor;\n"
              "void main() { FragColor = vec4(lightColor * objectColor, 1.0); }\n");
    const auto isBlack = [](const std::array<int, 3>& c) { return colourDistance(c, {0, 0, 0}) <= 8; };
    const auto flat = [&](const Image& p) {
        return pixelsWhere(p, isUnlitGrass).size() > 100000u && pixelsWhere(p, isBlack).size() > 20000u;
    };
    const Image edited = app.waitForPicture(flat);
    ASSERT_TRUE(flat(edited)) << "the saved shader never showed";

    // Both programs are built from the file: each reports, as at start-up, and each keeps what worked.
    saveBytes(fragment, "#version 330 core\nout vec4 FragColor;\nvoid main()\n{\n    FragColor = vec4(1.0) +;\n}\n");
    const std::string linking = "ERROR::PROGRAM_LINKING_ERROR of type: PROGRAM\n";
    const std::string separator = " -- --------------------------------------------------- -- \n";
    ASSERT_TRUE(app.waitForOutput([&](const std::string& out) { return occurrences(out, separator) == 4; }));
    const std::string reports = app.output();
    EXPECT_EQ(occurrences(reports, "ERROR::SHADER_COMPILATION_ERROR of type: FRAGMENT\n0:5("), 2u) << reports;
    EXPECT_EQ(occurrences(reports, linking), 2u) << reports;
    EXPECT_EQ(compareImages(edited, app.waitForStillPicture(), 3).differingPixels, 0);

    saveBytes(fragment, shipped);
    const auto isGolden = [&golden](const Image& p) { return compareImages(golden, p, 3).differingPixels < 50; };
    EXPECT_TRUE(isGolden(app.waitForPicture(isGolden)));

    press(app, "Escape");
    EXPECT_EQ(app.waitForExit(), 0);
    EXPECT_EQ(app.output(), reports);
}
