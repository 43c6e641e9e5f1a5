// Mipmaps.h
// The mipmap levels of an image, made on the CPU, so that they can be made
// on any thread and the GL thread only uploads them.
#pragma once

#include <vector>

struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // tightly packed, of the image's channel count
};

// Levels 1 to the last (1x1), each half its predecessor's size (rounded down,
// at least 1), each texel filtered from the level before it as Mesa's
// llvmpipe fills them in glGenerateMipmap: a linear sample at the texel's
// centre, with 8-bit weights, so that the levels are the very ones it makes.
std::vector<MipLevel> mipmapLevels(const unsigned char* pixels, int width, int height, int channels);
