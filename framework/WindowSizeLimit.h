// WindowSizeLimit.h
// The GL limits are in framebuffer pixels; GLFW sizes and limits windows in
// screen coordinates. On a scaled screen (a Retina display, say) a window has
// more pixels than screen coordinates, so a limit in pixels must be converted.
#pragma once

struct WindowExtent {
    int width = 0;
    int height = 0;
};

// The largest window, in screen coordinates, whose framebuffer stays within
// largestFramebuffer pixels, at the ratio of framebuffer pixels to screen
// coordinates that a window of size `window` with framebuffer `framebuffer`
// has now. Where that ratio is unknown (a window or framebuffer of size 0, as
// when minimised) a pixel is taken for a screen coordinate.
WindowExtent largestWindowSize(WindowExtent largestFramebuffer, WindowExtent framebuffer, WindowExtent window);
