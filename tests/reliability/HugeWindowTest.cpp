// HugeWindowTest.cpp
// The real binaries' windows resized from the X side beyond what the GL
// context can render: each program advertises the context's limits as its
// largest size (what a window manager keeps to), puts the window back within
// them and goes on drawing. The size asked for lies just beyond the limits,
// which llvmpipe still renders, so that a frame drawn before the program
// noticed the new size does no harm; a size of many gigabytes would crash the
// driver in that moment, which no program can close without a window manager.
#include <gtest/gtest.h>

#include <glad/gl.h>
#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "AppRun.h"
#include "HiddenGlContext.h"
#include "Paths.h"

namespace {

using Clock = std::chrono::steady_clock;

// The largest framebuffer a context on that display can render: its viewport
// and renderbuffer limits. (0, 0) when no context can be made.
std::pair<int, int> contextLimits(const XServer& server) {
    setenv("DISPLAY", server.name().c_str(), 1);
    GLFWwindow* window = createHiddenGlContext("Kelvara limits");
    if (window == nullptr) return {0, 0};
    GLint viewport[2] = {0, 0};
    GLint renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glfwDestroyWindow(window);
    glfwTerminate();
    return {std::min(viewport[0], renderbuffer), std::min(viewport[1], renderbuffer)};
}

// The largest size the window's own size hints ask for; (0, 0) without one.
std::pair<int, int> advertisedLargestSize(const XServer& server, const std::string& windowId) {
    const std::string hints = commandOutput("DISPLAY=" + server.name() + " xprop -id " + windowId + " WM_NORMAL_HINTS");
    const std::string label = "maximum size: ";
    const size_t at = hints.find(label);
    if (at == std::string::npos) return {0, 0};
    std::istringstream size(hints.substr(at + label.size()));
    int width = 0, height = 0;
    std::string by;
    size >> width >> by >> height;
    return {width, height};
}

class HugeWindow : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(HugeWindow, IsKeptWithinWhatTheContextCanRender) {
    const std::string program = GetParam();
    XServer server;
    ASSERT_TRUE(server.running());
    AppProcess app(server, programBinary(program), sourceDir() + "/" + program);
    ASSERT_TRUE(app.waitForWindow());
    ASSERT_FALSE(app.waitForStillPicture(60.0).empty());

    // The X window of a Windows program is Wine's, with Wine's own size hints.
    const bool wineWindow =
        knownWineDifference("a window resized from the X side is not brought back within the size limits");
    const std::pair<int, int> limits = contextLimits(server);
    ASSERT_GT(limits.first, 800);
    ASSERT_GT(limits.second, 600);
    if (!wineWindow) {
        EXPECT_EQ(advertisedLargestSize(server, app.window()), limits);
    }

    app.resizeWindow(limits.first + 64, 700, false);
    const auto deadline = Clock::now() + std::chrono::seconds(wineWindow ? 1 : 60);
    std::pair<int, int> size = app.windowSize();
    // A size of 0 is a query that found no geometry while the window was being
    // reconfigured: asked again.
    while (Clock::now() < deadline && (size.first > limits.first || size.first == 0)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        size = app.windowSize();
    }
    ASSERT_GT(size.first, 800) << "the program lives on with its window";
    if (!wineWindow) {
        EXPECT_LE(size.first, limits.first);
        EXPECT_LE(size.second, limits.second);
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
