// TextureLoader.h
// Making a 2D texture of a decoded image, each program by its own rules: which
// channel counts it uploads in which formats, how the texture is filtered,
// and whether its sampling is set before its image.
#pragma once

#include <cstddef>

#include "ImageFile.h"

// How the pixels of one channel count are uploaded.
struct TextureFormat {
    int channels;
    int internalFormat;
    unsigned int pixelFormat;
    const int* swizzle;  // null: the channels as stored
};

struct TextureRules {
    const TextureFormat* formats;  // an image of a channel count not among them gets no texture image
    std::size_t formatCount;
    int minFilter;           // GL_LINEAR, or a mipmap filter; the wrap repeats and magnifying is linear
    bool samplingFirst;      // the sampling set right after the bind, before the image, and kept without one
};

// The format the rules give pixels of the channel count, or null.
const TextureFormat* textureFormatFor(const TextureRules& rules, int channels);

// A new GL texture holding the image with its mipmaps, repeating and filtered
// as the rules say, left bound to GL_TEXTURE_2D; false in `loaded` when the
// image is empty or has no format, and the name is returned without an image.
struct MadeTexture {
    unsigned int name = 0;
    bool loaded = false;
};
MadeTexture makeTexture(const DecodedImage& image, const TextureRules& rules);
