// ImageFile.cpp
#include "ImageFile.h"

#include <stb_image.h>

#include <cstdint>
#include <cstring>
#include <fstream>

namespace {

// stb_image grows its buffer for a PNG's image data by each chunk's declared
// length before it reads the chunk, so a few bytes declaring a chunk of a
// gigabyte make it allocate a gigabyte. A chunk before IEND that runs past
// the end of the file cannot decode anyway; such a file is refused first.
bool pngChunkRunsPastEnd(const char* fileName) {
    constexpr unsigned char pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::ifstream file(fileName, std::ios::binary | std::ios::ate);
    const std::streamoff fileSize = file.tellg();
    unsigned char header[8];
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(header), 8) || std::memcmp(header, pngSignature, 8) != 0) return false;
    std::streamoff chunkAt = 8;
    while (file.seekg(chunkAt) && file.read(reinterpret_cast<char*>(header), 8)) {
        if (std::memcmp(header + 4, "IEND", 4) == 0) return false;
        const uint32_t length = uint32_t{header[0]} << 24 | uint32_t{header[1]} << 16 | uint32_t{header[2]} << 8 |
                                uint32_t{header[3]};
        if (chunkAt + 8 + length > fileSize) return true;
        chunkAt += 12 + std::streamoff{length};  // length, type, data, CRC
    }
    return false;
}

}  // namespace

DecodedImage decodeImage(const char* fileName, int desiredChannels) {
    DecodedImage image;
    int width = 0, height = 0, fileChannels = 0;
    if (!stbi_info(fileName, &width, &height, &fileChannels)) return image;
    const int channels = desiredChannels != 0 ? desiredChannels : fileChannels;
    if (width <= 0 || height <= 0 || width > maxImageSide || height > maxImageSide ||
        static_cast<long long>(width) * height * channels > maxImageBytes || pngChunkRunsPastEnd(fileName)) {
        return image;
    }
    unsigned char* pixels = stbi_load(fileName, &image.width, &image.height, &fileChannels, desiredChannels);
    if (pixels == nullptr) return image;
    image.channels = desiredChannels != 0 ? desiredChannels : fileChannels;
    image.pixels = {pixels, stbi_image_free};
    return image;
}
