// TextureUpload.h
// Uploads tightly packed 8-bit pixels into the texture bound to GL_TEXTURE_2D.
#pragma once

// glTexImage2D at level 0 with an unpack alignment of 1, so that rows of any
// width (an odd-width RGB image, say) are read as packed; the previous
// alignment is restored afterwards.
void uploadTexture2D(int internalFormat, unsigned int pixelFormat, int width, int height,
                     const unsigned char* pixels);
