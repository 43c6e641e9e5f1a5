// ImagePixels.cpp, web build
// The page decodes its data file's plain PNG images on the browser's threads
// before the program starts (web/page-loading.js). A file whose bytes are one
// of those takes the browser's pixels, converted as stb_image would convert
// them; any other file is decoded by stb_image. Either way the pixels are
// malloc'd, which stbi_image_free frees.
#include "ImagePixels.h"

#include <stb_image.h>

#include <cstdlib>

#include "ImageFileGuards.h"

extern "C" {
// Writes the page's decode of the file with these bytes into out (width x
// height pixels of the given channels, flipped if asked), or returns 0 when
// the page has none that gives them (decoded-images.js beside this file).
int kelvaraTakeDecodedPixels(const unsigned char* bytes, int length, int width, int height, int fileChannels,
                             int channels, int flipped, unsigned char* out);
// In the build's stb_image (cmake/StbImage.c).
int stbiFlipsOnLoad(void);
}

unsigned char* decodePixels(const unsigned char* bytes, int length, int* width, int* height, int* fileChannels,
                            int desiredChannels) {
    int w = 0, h = 0, c = 0;
    if (isPng(bytes, static_cast<size_t>(length)) && stbi_info_from_memory(bytes, length, &w, &h, &c)) {
        const int channels = desiredChannels != 0 ? desiredChannels : c;
        auto* pixels = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(w) * h * channels));
        if (pixels != nullptr &&
            kelvaraTakeDecodedPixels(bytes, length, w, h, c, channels, stbiFlipsOnLoad(), pixels) != 0) {
            *width = w, *height = h, *fileChannels = c;
            return pixels;
        }
        std::free(pixels);
    }
    return stbi_load_from_memory(bytes, length, width, height, fileChannels, desiredChannels);
}
