// Image.h
// Decoded RGB pictures for comparing what the programs drew.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Shell.h"  // clearColourBytes: the clear colour as a frame holds it

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;  // rows top first

    bool empty() const { return rgb.empty(); }
    std::array<int, 3> at(int x, int y) const;
};

Image loadImage(const std::string& path);
// A picture of one colour.
Image solidImage(int width, int height, std::array<unsigned char, 3> colour);
void saveImage(const Image& image, const std::string& path);

// Largest per-channel difference between two colours.
int colourDistance(const std::array<int, 3>& a, const std::array<int, 3>& b);

struct ImageDifference {
    long differingPixels = 0;  // pixels with a channel off by more than the tolerance
    int largestChannelDifference = 0;
};
// Compares two images of the same size; writes a diff picture (differing pixels
// in red over a dimmed copy of a) when diffPath is given and they differ.
ImageDifference compareImages(const Image& a, const Image& b, int tolerance, const std::string& diffPath = "");
