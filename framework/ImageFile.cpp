// ImageFile.cpp
#include "ImageFile.h"

#include <stb_image.h>

DecodedImage decodeImage(const char* fileName, int desiredChannels) {
    DecodedImage image;
    int width = 0, height = 0, fileChannels = 0;
    if (!stbi_info(fileName, &width, &height, &fileChannels)) return image;
    const int channels = desiredChannels != 0 ? desiredChannels : fileChannels;
    if (width <= 0 || height <= 0 || width > maxImageSide || height > maxImageSide ||
        static_cast<long long>(width) * height * channels > maxImageBytes) {
        return image;
    }
    unsigned char* pixels = stbi_load(fileName, &image.width, &image.height, &fileChannels, desiredChannels);
    if (pixels == nullptr) return image;
    image.channels = desiredChannels != 0 ? desiredChannels : fileChannels;
    image.pixels = {pixels, stbi_image_free};
    return image;
}
