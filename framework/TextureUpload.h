// TextureUpload.h
// Uploads tightly packed 8-bit pixels into the texture bound to GL_TEXTURE_2D.
#pragma once

// glTexImage2D at level 0 with an unpack alignment of 1, so that rows of any
// width (an odd-width RGB image, say) are read as packed; the previous
// alignment is restored afterwards.
void uploadTexture2D(int internalFormat, unsigned int pixelFormat, int width, int height,
                     const unsigned char* pixels);

// Shows the channels of the texture bound to GL_TEXTURE_2D as the four given
// (GL_RED, GL_GREEN, GL_ONE, ...): how one- and two-channel images show grey.
void setTextureSwizzle(const int* swizzle);
