// GoldenCompare.h
// A frame against its reference picture, at the tolerance the golden tests
// share: another rasteriser may differ by a few levels on edges.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Image.h"
#include "Paths.h"

constexpr int channelTolerance = 3;
constexpr long differingPixelBudget = 800 * 600 / 500;

// Whether picture is within the budget of expected.
inline bool withinBudget(const Image& picture, const Image& expected) {
    return compareImages(picture, expected, channelTolerance).differingPixels <= differingPixelBudget;
}

// Fails when tests/golden/references/<reference> is missing or the picture
// differs from it by more than the budget, leaving a diff picture at diffPath.
inline void expectMatchesReference(const Image& picture, const std::string& reference, const std::string& diffPath) {
    const Image expected = loadImage(sourceDir() + "/tests/golden/references/" + reference);
    ASSERT_FALSE(expected.empty()) << "no reference " << reference;
    const ImageDifference difference = compareImages(picture, expected, channelTolerance, diffPath);
    EXPECT_LE(difference.differingPixels, differingPixelBudget)
        << "largest channel difference " << difference.largestChannelDifference << "; see " << diffPath;
}
