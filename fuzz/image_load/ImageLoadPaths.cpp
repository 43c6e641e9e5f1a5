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

}  // namespace

std::string loadThroughEveryPath(const uint8_t* data, size_t size, const std::string& folder) {
    const std::string file = folder + "/" + fuzzImageFileName;
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);

    for (int channels : {0, 3, 4}) {
        const std::string fault = checkDecoded(decodeImage(file.c_str(), channels), channels);
        if (!fault.empty()) return fault;
    }
    // catwalk's loads keep the rows upright, boxview's turn them over.
    stbi_set_flip_vertically_on_load(false);
    // A budget of this input's own, as its texture is deleted at once.
    TextureBudget budget{maxTextureBytesInAll};
    std::string fault = faultAfterDeleting(loadTextureImage(fuzzImageFileName, folder, budget), "loadTextureImage");
    stbi_set_flip_vertically_on_load(true);
    if (fault.empty()) fault = faultAfterDeleting(loadCrateTexture(file.c_str(), GL_RGB), "loadCrateTexture GL_RGB");
    if (fault.empty()) fault = faultAfterDeleting(loadCrateTexture(file.c_str(), GL_RGBA), "loadCrateTexture GL_RGBA");
    stbi_set_flip_vertically_on_load(false);
    return fault;
}
