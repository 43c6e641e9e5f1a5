// TextureImage.h
// Loading one material image into a new GL texture.
#pragma once

#include <string>

// Decodes directory + '/' + fileName (with '/' for each '\' when the path
// names no file as it stands) with the file's own channel count into a
// new mipmapped, repeating GL_TEXTURE_2D and returns its name. When the image
// cannot be loaded it says so on standard output, naming fileName, and the
// name is returned without an image.
unsigned int loadTextureImage(const char* fileName, const std::string& directory);

// A new texture of one light grey texel: what a mesh whose material names no
// diffuse image samples, so that it never shows another model's image.
unsigned int createNeutralTexture();
