// StillPicture.h
// Waiting for a window's picture to hold still (a program done starting up).
#pragma once

#include <functional>

#include "Image.h"

// A window that has not presented a frame yet reads back all black; every
// frame of ours has at least the clear colour in it.
bool hasBeenDrawn(const Image& image);

// Captures until two captures in a row are the same drawn picture and returns
// it. A picture that does not hold still within the timeout fails the calling
// test, saying so, and gives the last capture (for the test's own checks).
Image waitForStill(const std::function<Image()>& capture, double timeoutSeconds);
