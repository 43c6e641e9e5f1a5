// TextureImage.cpp
#include "TextureImage.h"

#include <glad/gl.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "ImageFile.h"
#include "PathSeparators.h"
#include "RegularFile.h"
#include "StandardOutput.h"
#include "TextureUpload.h"

namespace {

// Grey images are stored in red (and alpha in green); the swizzle shows them
// as grey, as a three- or four-channel texture of the same picture would.
constexpr GLint greySwizzle[] = {GL_RED, GL_RED, GL_RED, GL_ONE};
constexpr GLint greyAlphaSwizzle[] = {GL_RED, GL_RED, GL_RED, GL_GREEN};

struct ChannelFormat {
    int channels;
    GLint internalFormat;
    GLenum pixelFormat;
    const GLint* swizzle;  // null: the channels as stored
};
constexpr ChannelFormat channelFormats[] = {
    // channels  internal   pixels   swizzle
    {1, GL_RED, GL_RED, greySwizzle},
    {2, GL_RG8, GL_RG, greyAlphaSwizzle},
    {3, GL_RGB, GL_RGB, nullptr},
    {4, GL_RGBA, GL_RGBA, nullptr},
};

const ChannelFormat* formatFor(int channels) {
    for (const ChannelFormat& format : channelFormats) {
        if (format.channels == channels) return &format;
    }
    return nullptr;
}

}  // namespace

TextureBudget& programTextureBudget() {
    static TextureBudget budget{maxTextureBytesInAll};
    return budget;
}

std::string imageFilePath(const char* fileName, const std::string& directory) {
    const auto located = [&](const std::string& name) { return isAbsolutePath(name) ? name : directory + '/' + name; };
    const std::string asNamed = located(fileName);
    if (std::strchr(fileName, '\\') == nullptr || isRegularFile(asNamed.c_str())) return asNamed;
    std::string withSlashes = fileName;
    std::replace(withSlashes.begin(), withSlashes.end(), '\\', '/');
    return located(withSlashes);
}

unsigned int createNeutralTexture() {
    constexpr unsigned char lightGrey[] = {204, 204, 204};
    unsigned int textureName = 0;
    glGenTextures(1, &textureName);
    glBindTexture(GL_TEXTURE_2D, textureName);
    uploadTexture2D(GL_RGB, GL_RGB, 1, 1, lightGrey);
    // Complete without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return textureName;
}

unsigned int loadTextureImage(const char* fileName, const std::string& directory, TextureBudget& budget) {
    const std::string filePath = imageFilePath(fileName, directory);
    unsigned int textureName = 0;
    glGenTextures(1, &textureName);

    const DecodedImage image = decodeImage(filePath.c_str(), 0, budget.bound - budget.spent);
    const ChannelFormat* format = image ? formatFor(image.channels) : nullptr;
    if (format == nullptr) {
        if (image.refusedBytes > 0) {
            printLine({"ERROR::TEXTURE::BUDGET_SPENT ", fileName, ": its pixels take ", std::to_string(image.refusedBytes),
                       " bytes, more than the ", std::to_string(budget.bound - budget.spent), " left of the ",
                       std::to_string(budget.bound), " that all textures may take"});
        }
        printLine({"Texture failed to load at path: ", fileName});
        return textureName;
    }
    budget.spent += static_cast<long long>(image.width) * image.height * image.channels;
    glBindTexture(GL_TEXTURE_2D, textureName);
    uploadTexture2D(format->internalFormat, format->pixelFormat, image.width, image.height, image.pixels.get());
    if (format->swizzle != nullptr) setTextureSwizzle(format->swizzle);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return textureName;
}
