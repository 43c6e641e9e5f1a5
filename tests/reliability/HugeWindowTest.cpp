// HugeWindowTest.cpp
// The real binaries' windows resized far beyond what the GL driver can render
// (llvmpipe crashes on a framebuffer of 32760 x 32760): the programs put the
// window back within the context's limits and go on drawing.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AppRun.h"
#include "Paths.h"

namespace {

class HugeWindow : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(HugeWindow, IsKeptWithinWhatTheContextCanRender) {
    const std::string program = GetParam();
    XServer server;
    ASSERT_TRUE(server.running());
    AppProcess app(server, programBinary(program), sourceDir() + "/" + program);
    ASSERT_TRUE(app.waitForWindow());
    ASSERT_FALSE(app.waitForStillPicture(60.0).empty());

    const bool sizeKept =
        knownWineDifference("a window resized from the X side is not brought back within the size limits");
    app.resizeWindow(32760, 32760, false);
    std::pair<int, int> size{32760, 32760};
    // A size of 0 is a query that found no geometry while the window was being
    // reconfigured: asked again.
    for (int tries = 0; tries < (sizeKept ? 10 : 200) && (size.first >= 32760 || size.second >= 32760 || size.first == 0);
         ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        size = app.windowSize();
    }
    ASSERT_GT(size.first, 800) << "the program lives on with its window";
    ASSERT_GT(size.second, 600);
    if (!sizeKept) {
        EXPECT_LT(size.first, 32760);
        EXPECT_LT(size.second, 32760);
    }

    // Still drawing, at a size that can be read back.
    app.resizeWindow(800, 600);
    const Image picture = app.waitForStillPicture(60.0);
    ASSERT_EQ(picture.width, 800);
    EXPECT_LE(colourDistance(picture.at(0, 0), clearColourBytes()), 3);
    app.key("Escape");
    EXPECT_EQ(app.waitForExit(60.0), 0);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, HugeWindow, ::testing::Values("boxview", "catwalk"),
                         [](const auto& info) { return std::string(info.param); });
