// StillPicture.cpp
#include "StillPicture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

// Compares captures taken about 300 ms apart until two in a row are equal and drawn. An empty
// image counts as not drawn, so two empty captures never pass for a still picture.
bool hasBeenDrawn(const Image& image) {
    for (unsigned char c : image.rgb) {
        if (c != 0) return true;
    }
    return false;
}

Image waitForStill(const std::function<Image()>& capture, double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    Image previous = capture();
    // The deadline is checked between captures, so a slow capture can run past it.
    while (Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Image current = capture();
        if (hasBeenDrawn(current) && current.rgb == previous.rgb) return current;
        previous = std::move(current);
    }
    ADD_FAILURE() << "the picture did not hold still within " << timeoutSeconds << " s"
                  << (hasBeenDrawn(previous) ? "" : " (nothing was drawn)");
    return previous;
}
