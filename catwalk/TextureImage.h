// TextureImage.h
// Loading one material image into a new GL texture.
#pragma once

#include <functional>
#include <string>

#include "ImageFile.h"

// The pixel bytes that textures may take together, and how many they take:
// an image that would take them past the bound is refused before it is
// decoded. Textures are never deleted, so what is spent stays spent.
struct TextureBudget {
    long long bound;
    long long spent = 0;
};

// What all the textures a program loads may take in all: two of the largest
// images a file may hold (see ImageFile.h), each of which takes about a second
// to decode and upload.
constexpr long long maxTextureBytesInAll = 512LL * 1024 * 1024;

// The budget every model's textures share.
TextureBudget& programTextureBudget();

// The file a material names: fileName as it stands when it is an absolute
// path, else joined to directory with '/'; where fileName holds a '\' and that
// names no file, read with '/' for each '\', as a Windows build reads it.
std::string imageFilePath(const char* fileName, const std::string& directory);

// Decodes the image at imageFilePath(fileName, directory) with the file's own
// channel count into a new mipmapped, repeating GL_TEXTURE_2D and returns its
// name, spending its pixel bytes from budget. When the image cannot be loaded
// it says so on standard output, naming fileName (and first why, when it is
// the budget that is spent), and the name is returned without an image.
unsigned int loadTextureImage(const char* fileName, const std::string& directory,
                              TextureBudget& budget = programTextureBudget());

// loadTextureImage in two steps, so that the decoding, which makes no GL call,
// can run on another thread: the file's pixels with its own channel count,
// where admit allows the pixel bytes the header declares; then, on the GL
// context's thread, the texture of that image, refused as loadTextureImage
// would refuse it when budget has fewer bytes left than the image takes.
DecodedImage decodeMaterialImage(const std::string& filePath, const std::function<bool(long long)>& admit);
unsigned int makeTextureImage(const char* fileName, DecodedImage image, TextureBudget& budget);

// A new texture of one light grey texel: what a mesh whose material names no
// diffuse image samples, so that it never shows another model's image.
unsigned int createNeutralTexture();
