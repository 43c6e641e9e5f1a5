// TextureLoader.cpp
#include "TextureLoader.h"

#include <glad/gl.h>

#include <vector>

#include "Mipmaps.h"
#include "TextureUpload.h"

namespace {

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
    if (format == nullptr) return texture;
    if (!rules.samplingFirst) glBindTexture(GL_TEXTURE_2D, texture.name);
    // The mipmaps are made on the CPU: glGenerateMipmap's first call would
    // compile llvmpipe's mipmap blit, on every start of the program.
    std::vector<MipLevel> madeHere;
    const std::vector<MipLevel>& mipmaps =
        image.mipmaps.empty() ? (madeHere = mipmapLevels(image.pixels.get(), image.width, image.height, image.channels))
                              : image.mipmaps;
    uploadTexture2D(format->internalFormat, format->pixelFormat, image.width, image.height, image.pixels.get());
    for (std::size_t i = 0; i < mipmaps.size(); ++i) {
        const MipLevel& level = mipmaps[i];
        uploadTexture2D(format->internalFormat, format->pixelFormat, level.width, level.height, level.pixels.data(),
                        static_cast<int>(i + 1));
    }
    if (format->swizzle != nullptr) setTextureSwizzle(format->swizzle);
    if (!rules.samplingFirst) setSampling(rules.minFilter);
    texture.loaded = true;
    return texture;
}
