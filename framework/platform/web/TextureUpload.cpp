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
// Each pixel's bytes are written straight out (to is 3 or 4): a page runs
// its first calls unoptimised, where a table of four channels per pixel and
// a loop over them cost several times that.
std::unique_ptr<unsigned char[]> convertPixels(const unsigned char* pixels, size_t pixelCount, int from, int to) {
    std::unique_ptr<unsigned char[]> converted(new unsigned char[pixelCount * static_cast<size_t>(to)]);
    const bool grey = from <= 2;
    const unsigned char* in = pixels;
    unsigned char* const end = converted.get() + pixelCount * static_cast<size_t>(to);
    for (unsigned char* out = converted.get(); out != end; in += from, out += to) {
        out[0] = in[0];
        out[1] = grey ? in[0] : in[1];
        out[2] = grey ? in[0] : in[2];
        if (to == 4) out[3] = from == 2 ? in[1] : from == 4 ? in[3] : static_cast<unsigned char>(255);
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
