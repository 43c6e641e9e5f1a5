// UntexturedPartTest.cpp
// catwalk with the front body's material file missing, so that its mesh has
// no diffuse image: it draws in a neutral grey of its own, neither in the fur
// of the part before it nor in the grass's image, drawn last in each frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "AppRun.h"
#include "Paths.h"

namespace fs = std::filesystem;

namespace {

// The still picture catwalk draws from the tree at root.
Image stillPicture(const fs::path& root) {
    XServer server;
    EXPECT_TRUE(server.running());
    AppProcess app(server, programBinary("catwalk"), (root / "catwalk").string());
    EXPECT_TRUE(app.waitForWindow());
    Image picture = app.waitForStillPicture(60.0);
    app.key("Escape");
    EXPECT_EQ(app.waitForExit(60.0), 0);
    return picture;
}

}  // namespace

TEST(UntexturedPart, DrawsInNeutralGreyWhateverOtherModelsHold) {
    const fs::path textured = scratchProgramTree("untextured-reference");
    const fs::path untextured = scratchProgramTree("untextured");
    fs::remove(untextured / "model/cat/catBody1.mtl");
    const fs::path blueGrass = scratchProgramTree("untextured-blue-grass");
    fs::remove(blueGrass / "model/cat/catBody1.mtl");
    saveImage(solidImage(8, 8, {0, 0, 255}), (blueGrass / "model/grass/grass.png").string());

    const Image reference = stillPicture(textured);
    const Image body = stillPicture(untextured);
    const Image bodyBesideBlue = stillPicture(blueGrass);
    ASSERT_FALSE(reference.empty());
    ASSERT_EQ(body.width, reference.width);
    ASSERT_EQ(bodyBesideBlue.width, reference.width);

    EXPECT_EQ(compareImages(body, bodyBesideBlue, 0, (blueGrass / "diff.png").string()).differingPixels, 0)
        << "the body does not take the grass's image";
    // Where the body lost its fur, it is grey.
    long bodyPixels = 0, colouredPixels = 0;
    for (int y = 0; y < body.height; ++y) {
        for (int x = 0; x < body.width; ++x) {
            const std::array<int, 3> c = body.at(x, y);
            if (colourDistance(c, reference.at(x, y)) <= 3) continue;
            ++bodyPixels;
            if (std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) > 3) ++colouredPixels;
        }
    }
    EXPECT_GT(bodyPixels, 200);
    EXPECT_EQ(colouredPixels, 0);
}
