// WindowSizeLimit.cpp
#include "WindowSizeLimit.h"

namespace {

// Rounded down, so that the framebuffer of a window of that size, however
// the window system rounds it, stays within the limit.
int screenCoordinates(int largestPixels, int pixels, int coordinates) {
    if (pixels <= 0 || coordinates <= 0) return largestPixels;
    return static_cast<int>(static_cast<long long>(largestPixels) * coordinates / pixels);
}

}  // namespace

WindowExtent largestWindowSize(WindowExtent largestFramebuffer, WindowExtent framebuffer, WindowExtent window) {
    return {screenCoordinates(largestFramebuffer.width, framebuffer.width, window.width),
            screenCoordinates(largestFramebuffer.height, framebuffer.height, window.height)};
}
