// TextureUpload.cpp, web build
// WebGL2 accepts only an internal format that matches the pixel format, and
// has no texture swizzle. So the pixels are first converted to what the
// texture is meant to hold: RGB when the internal format is GL_RGB (an RGBA
// image's alpha dropped, as desktop GL drops it), otherwise RGBA, with one- and
// two-channel images expanded to grey (grey, grey, grey, alpha), which is how
// the desktop's swizzle shows them.
#include "TextureUpload.h"

#include <glad/gl.h>

#include <memory>

namespace {

int channelsOf(unsigned int pixelFormat) {
    switch (pixelFormat) {
        case GL_RED: return 1;
        case GL_RG: return 2;
        case GL_RGB: return 3;
        default: return 4;
    }
}

// Left uninitialised: every byte is written below, and a zero-filled vector
// of a whole image costs a call per byte in the size-optimised web build.
// RGBA to RGB, the crate face's case, is a plain copy of three bytes in four:
// a page runs its first calls unoptimised, where the general loop's table of
// four channels costs several times that.
std::unique_ptr<unsigned char[]> convertPixels(const unsigned char* pixels, size_t pixelCount, int from, int to) {
    std::unique_ptr<unsigned char[]> converted(new unsigned char[pixelCount * static_cast<size_t>(to)]);
    unsigned char* out = converted.get();
    if (from == 4 && to == 3) {
        for (const unsigned char* in = pixels; in != pixels + 4 * pixelCount; in += 4, out += 3) {
            out[0] = in[0], out[1] = in[1], out[2] = in[2];
        }
        return converted;
    }
    for (size_t i = 0; i < pixelCount; ++i) {
        const unsigned char* source = pixels + i * static_cast<size_t>(from);
        const bool grey = from <= 2;
        const unsigned char rgba[4] = {
            source[0],
            grey ? source[0] : source[1],
            grey ? source[0] : source[2],
            from == 2 ? source[1] : from == 4 ? source[3] : static_cast<unsigned char>(255),
        };
        for (int c = 0; c < to; ++c) out[i * static_cast<size_t>(to) + static_cast<size_t>(c)] = rgba[c];
    }
    return converted;
}

}  // namespace

void uploadTexture2D(int internalFormat, unsigned int pixelFormat, int width, int height,
                     const unsigned char* pixels) {
    const int from = channelsOf(pixelFormat);
    const int to = internalFormat == GL_RGB ? 3 : 4;
    const GLenum format = to == 3 ? GL_RGB : GL_RGBA;
    std::unique_ptr<unsigned char[]> converted;
    if (from != to) {
        converted = convertPixels(pixels, static_cast<size_t>(width) * static_cast<size_t>(height), from, to);
        pixels = converted.get();
    }
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

void setTextureSwizzle(const int* /*swizzle*/) {
    // The upload has already laid the channels out as the swizzle would show them.
}
