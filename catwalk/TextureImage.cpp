// TextureImage.cpp
#include "TextureImage.h"

#include <glad/gl.h>

#include <iostream>

#include "ImageFile.h"
#include "TextureUpload.h"

namespace {

struct ChannelFormat {
    int channels;
    GLint internalFormat;
    GLenum pixelFormat;
    bool greyAlpha;  // two channels shown as grey (r, r, r) with alpha g
};
constexpr ChannelFormat channelFormats[] = {
    // channels  internal   pixels   greyAlpha
    {1, GL_RED, GL_RED, false},
    {2, GL_RG8, GL_RG, true},
    {3, GL_RGB, GL_RGB, false},
    {4, GL_RGBA, GL_RGBA, false},
};

const ChannelFormat* formatFor(int channels) {
    for (const ChannelFormat& format : channelFormats) {
        if (format.channels == channels) return &format;
    }
    return nullptr;
}

}  // namespace

unsigned int loadTextureImage(const char* fileName, const std::string& directory) {
    const std::string filePath = directory + '/' + fileName;
    unsigned int textureName = 0;
    glGenTextures(1, &textureName);

    const DecodedImage image = decodeImage(filePath.c_str(), 0);
    const ChannelFormat* format = image ? formatFor(image.channels) : nullptr;
    if (format == nullptr) {
        std::cout << "Texture failed to load at path: " << fileName << std::endl;
        return textureName;
    }
    glBindTexture(GL_TEXTURE_2D, textureName);
    uploadTexture2D(format->internalFormat, format->pixelFormat, image.width, image.height, image.pixels.get());
    if (format->greyAlpha) {
        const GLint swizzle[] = {GL_RED, GL_RED, GL_RED, GL_GREEN};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return textureName;
}
