// ImagePixels.cpp
#include "ImagePixels.h"

#include <stb_image.h>

// The pixels are allocated by stb_image and released with stbi_image_free; null means that
// decoding failed.
unsigned char* decodePixels(const unsigned char* bytes, int length, int* width, int* height, int* fileChannels,
                            int desiredChannels) {
    return stbi_load_from_memory(bytes, length, width, height, fileChannels, desiredChannels);
}
