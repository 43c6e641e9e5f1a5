// TextureUpload.cpp
#include "TextureUpload.h"

#include <glad/gl.h>

// Uploads tightly packed 8-bit pixels as level 0 of the texture bound to GL_TEXTURE_2D, and sets
// the channel swizzle on that same binding.
void uploadTexture2D(int internalFormat, unsigned int pixelFormat, int width, int height,
                     const unsigned char* pixels) {
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // At an alignment of 4, a 3-pixel RGB row of 9 bytes would be read as 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, pixelFormat, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

void setTextureSwizzle(const int* swizzle) {
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
}
