// ImageLoadPaths.cpp
#include "ImageLoadPaths.h"

#include <glad/gl.h>
#include <stb_image.h>

#include <fstream>

#include "CrateScene.h"
#include "ImageFile.h"
#include "TextureImage.h"

namespace {

// What is wrong with a decode asked for wantedChannels, or "" if nothing.
std::string checkDecoded(const DecodedImage& image, int wantedChannels) {
    const std::string asked = "decodeImage with " + std::to_string(wantedChannels) + " channels: ";
    if (!image) return "";
    if (image.width < 1 || image.height < 1 || image.width > maxImageSide || image.height > maxImageSide) {
        return asked + "size " + std::to_string(image.width) + " x " + std::to_string(image.height);
    }
    if (wantedChannels != 0 ? image.channels != wantedChannels : image.channels < 1 || image.channels > 4) {
        return asked + std::to_string(image.channels) + " channels held";
    }
    const size_t bytes = static_cast<size_t>(image.width) * image.height * image.channels;
    if (bytes > static_cast<size_t>(maxImageBytes)) return asked + std::to_string(bytes) + " bytes";
    // Read every byte the upload will read: AddressSanitizer sees a short buffer
    // here, which it could not inside the (uninstrumented) GL driver.
    unsigned int sum = 0;
    for (size_t i = 0; i < bytes; ++i) sum += image.pixels.get()[i];
    volatile unsigned int keep = sum;
    (void)keep;
    return "";
}

std::string takeGlError(const char* path) {
    const GLenum error = glGetError();
    return error == GL_NO_ERROR ? "" : std::string(path) + ": GL error " + std::to_string(error);
}

// Any GL error the load raised, deleting its texture either way.
std::string faultAfterDeleting(unsigned int texture, const char* path) {
    std::string fault = takeGlError(path);
    glDeleteTextures(1, &texture);
    return fault;
}

// Whether a JPEG holds a DHT segment with a table of more than 256 codes.
// Every FF C4 byte pair is taken as one (entropy-coded data escapes FF, so
// this errs only towards skipping); bytes past the end read as 0, as stb reads them.
bool jpegHuffmanTableTooLong(const uint8_t* data, size_t size) {
    // The start of image marker, after any number of FF fill bytes, as stb takes it.
    size_t start = 0;
    while (start < size && data[start] == 0xFF) ++start;
    if (start == 0 || start == size || data[start] != 0xD8) return false;
    const auto byteAt = [&](size_t at) { return at < size ? data[at] : 0; };
    for (size_t marker = 2; marker + 1 < size; ++marker) {
        if (data[marker] != 0xFF || data[marker + 1] != 0xC4) continue;
        long left = (byteAt(marker + 2) << 8 | byteAt(marker + 3)) - 2;
        size_t table = marker + 4;
        while (left > 0 && table < size) {
            if (byteAt(table) >> 4 > 1 || (byteAt(table) & 15) > 3) break;  // stb stops here too
            int codes = 0;
            for (size_t i = 1; i <= 16; ++i) codes += byteAt(table + i);
            if (codes > 256) return true;
            left -= 17 + codes;
            table += 17 + static_cast<size_t>(codes);
        }
    }
    return false;
}

}  // namespace

bool reachesKnownStbCrash(const uint8_t* data, size_t size) {
    const bool pnm = size >= 2 && data[0] == 'P' && (data[1] == '5' || data[1] == '6');
    return (pnm && stbi_is_16_bit_from_memory(data, static_cast<int>(size)) != 0) ||
           jpegHuffmanTableTooLong(data, size);
}

std::string loadThroughEveryPath(const uint8_t* data, size_t size, const std::string& folder) {
    const std::string file = folder + "/" + fuzzImageFileName;
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);

    for (int channels : {0, 3, 4}) {
        const std::string fault = checkDecoded(decodeImage(file.c_str(), channels), channels);
        if (!fault.empty()) return fault;
    }
    // catwalk's loads keep the rows upright, boxview's turn them over.
    stbi_set_flip_vertically_on_load(false);
    std::string fault = faultAfterDeleting(loadTextureImage(fuzzImageFileName, folder), "loadTextureImage");
    stbi_set_flip_vertically_on_load(true);
    if (fault.empty()) fault = faultAfterDeleting(loadCrateTexture(file.c_str(), GL_RGB), "loadCrateTexture GL_RGB");
    if (fault.empty()) fault = faultAfterDeleting(loadCrateTexture(file.c_str(), GL_RGBA), "loadCrateTexture GL_RGBA");
    stbi_set_flip_vertically_on_load(false);
    return fault;
}
