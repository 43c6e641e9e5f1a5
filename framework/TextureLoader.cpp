// TextureLoader.cpp
#include "TextureLoader.h"

#include <glad/gl.h>

#include "TextureUpload.h"

namespace {

// Makes a GL texture from a decoded image by a table of rules, which is searched by channel count
// for the upload format. Sampling and upload act on the texture bound to GL_TEXTURE_2D, so the
// bind comes before both, whichever of them goes first.
void setSampling(int minFilter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

}  // namespace

const TextureFormat* textureFormatFor(const TextureRules& rules, int channels) {
    for (std::size_t i = 0; i < rules.formatCount; ++i) {
        if (rules.formats[i].channels == channels) return &rules.formats[i];
    }
    return nullptr;
}

MadeTexture makeTexture(const DecodedImage& image, const TextureRules& rules) {
    MadeTexture texture;
    glGenTextures(1, &texture.name);
    if (rules.samplingFirst) {
        glBindTexture(GL_TEXTURE_2D, texture.name);
        setSampling(rules.minFilter);
    }
    const TextureFormat* format = image ? textureFormatFor(rules, image.channels) : nullptr;
    // Reached for an empty image too. Without samplingFirst nothing has been bound yet, so the
    // previous binding stays.
    if (format == nullptr) return texture;
    if (!rules.samplingFirst) glBindTexture(GL_TEXTURE_2D, texture.name);
    uploadTexture2D(format->internalFormat, format->pixelFormat, image.width, image.height, image.pixels.get());
    if (format->swizzle != nullptr) setTextureSwizzle(format->swizzle);
    // The smaller levels are computed from level 0, so this must follow the upload.
    glGenerateMipmap(GL_TEXTURE_2D);
    if (!rules.samplingFirst) setSampling(rules.minFilter);
    texture.loaded = true;
    return texture;
}
