// WindowSizeLimitTest.cpp
// The context's limit in framebuffer pixels, as a window size in screen
// coordinates, on screens with and without scaling.
#include <gtest/gtest.h>

#include "WindowSizeLimit.h"

namespace {

struct Case {
    const char* screen;
    WindowExtent framebuffer;  // the window's now, in pixels
    WindowExtent window;       // and in screen coordinates
    WindowExtent expected;     // the largest window for a limit of 16384 x 16384 pixels
};

const Case cases[] = {
    {"unscaled", {800, 600}, {800, 600}, {16384, 16384}},
    {"twice as many pixels (Retina)", {1600, 1200}, {800, 600}, {8192, 8192}},
    {"one and a half times, rounded down", {1200, 900}, {800, 600}, {10922, 10922}},
    {"scaled in one direction only", {1600, 600}, {800, 600}, {8192, 16384}},
    {"already beyond the limit, scaled", {40000, 40000}, {20000, 20000}, {8192, 8192}},
    {"fewer pixels than coordinates", {400, 300}, {800, 600}, {32768, 32768}},
    {"minimised: a framebuffer of 0 x 0", {0, 0}, {800, 600}, {16384, 16384}},
    {"a window of 0 x 0", {0, 0}, {0, 0}, {16384, 16384}},
};

}  // namespace

TEST(WindowSizeLimit, ConvertsPixelsToScreenCoordinatesAtTheWindowsRatio) {
    for (const Case& c : cases) {
        const WindowExtent largest = largestWindowSize({16384, 16384}, c.framebuffer, c.window);
        EXPECT_EQ(largest.width, c.expected.width) << c.screen;
        EXPECT_EQ(largest.height, c.expected.height) << c.screen;
    }
}

TEST(WindowSizeLimit, AWindowOfThatSizeHasAFramebufferWithinTheLimit) {
    for (const Case& c : cases) {
        if (c.framebuffer.width == 0 || c.window.width == 0) continue;
        const WindowExtent largest = largestWindowSize({16384, 16384}, c.framebuffer, c.window);
        const double ratioX = static_cast<double>(c.framebuffer.width) / c.window.width;
        const double ratioY = static_cast<double>(c.framebuffer.height) / c.window.height;
        EXPECT_LE(largest.width * ratioX, 16384.0) << c.screen;
        EXPECT_LE(largest.height * ratioY, 16384.0) << c.screen;
        EXPECT_GT((largest.width + 1) * ratioX, 16384.0) << c.screen << ": no looser than needed";
    }
}
