// TextureImage.cpp
#include "TextureImage.h"

#include <glad/gl.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "ImageFile.h"
#include "PathSeparators.h"
#include "RegularFile.h"
#include "StandardOutput.h"
#include "TextureLoader.h"
#include "TextureUpload.h"

namespace {

// Grey images are stored in red (and alpha in green); the swizzle shows them
// as grey, as a three- or four-channel texture of the same picture would.
constexpr GLint greySwizzle[] = {GL_RED, GL_RED, GL_RED, GL_ONE};
constexpr GLint greyAlphaSwizzle[] = {GL_RED, GL_RED, GL_RED, GL_GREEN};

// One row for each channel count from 1 to 4, the counts an image file can decode to.
constexpr TextureFormat materialFormats[] = {
    // channels  internal   pixels   swizzle
    {1, GL_RED, GL_RED, greySwizzle},
    {2, GL_RG8, GL_RG, greyAlphaSwizzle},
    {3, GL_RGB, GL_RGB, nullptr},
    {4, GL_RGBA, GL_RGBA, nullptr},
};
// Mipmapped and repeating, the sampling set once the image is in.
constexpr TextureRules materialTextureRules{materialFormats, std::size(materialFormats), GL_LINEAR_MIPMAP_LINEAR,
                                            false};

}  // namespace

TextureBudget& programTextureBudget() {
    // Made at the first call and shared by all later ones. Its spent is a plain number without a
    // lock, so it should be changed from one thread only.
    static TextureBudget budget{maxTextureBytesInAll};
    return budget;
}

std::string imageFilePath(const char* fileName, const std::string& directory) {
    const auto located = [&](const std::string& name) { return isAbsolutePath(name) ? name : directory + '/' + name; };
    const std::string asNamed = located(fileName);
    // The name is tried as it stands first, so that a file whose name really holds a '\' is found.
    // With the directory "cat", "tex\fur.png" is looked for as "cat/tex\fur.png", and if that is
    // no file the answer is "cat/tex/fur.png".
    if (std::strchr(fileName, '\\') == nullptr || isRegularFile(asNamed.c_str())) return asNamed;
    std::string withSlashes = fileName;
    std::replace(withSlashes.begin(), withSlashes.end(), '\\', '/');
    // Located anew, because the name may have become an absolute path with its separators changed.
    return located(withSlashes);
}

unsigned int createNeutralTexture() {
    // 204 of 255 is a grey of 0.8.
    constexpr unsigned char lightGrey[] = {204, 204, 204};
    unsigned int textureName = 0;
    glGenTextures(1, &textureName);
    glBindTexture(GL_TEXTURE_2D, textureName);
    uploadTexture2D(GL_RGB, GL_RGB, 1, 1, lightGrey);
    // Complete without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    // Magnification has no mipmapped filters, so this one is set for plain sampling and not for
    // completeness.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return textureName;
}

DecodedImage decodeMaterialImage(const std::string& filePath, const std::function<bool(long long)>& admit) {
    return decodeImage(filePath.c_str(), 0, admit);
}

unsigned int loadTextureImage(const char* fileName, const std::string& directory, TextureBudget& budget) {
    // What is left now bounds the decoding; the bytes are only spent in makeTextureImage, once the
    // texture has its image.
    const long long bytesLeft = budget.bound - budget.spent;
    DecodedImage image = decodeImage(imageFilePath(fileName, directory).c_str(), 0, bytesLeft);
    return makeTextureImage(fileName, std::move(image), budget);
}

unsigned int makeTextureImage(const char* fileName, DecodedImage image, TextureBudget& budget) {
    // Decoded with more bytes allowed than are left now: refused as it would have been.
    const long long bytesLeft = budget.bound - budget.spent;
    // Say 100 bytes were left when an image of 60 was decoded, and another texture has since spent
    // 50: 60 is more than the 50 left, so the pixels are freed here and the image is marked as
    // refused.
    if (image.declaredBytes > bytesLeft) {
        image.pixels.reset();
        image.refusedBytes = image.declaredBytes;
    }
    // Called without pixels too, since the caller is given a texture name even when loading fails.
    const MadeTexture texture = makeTexture(image, materialTextureRules);
    if (!texture.loaded) {
        // A value above zero means the budget refused the image; an unreadable file leaves it at
        // zero and gets only the general line below.
        if (image.refusedBytes > 0) {
            printLine({"ERROR::TEXTURE::BUDGET_SPENT ", fileName, ": its pixels take ", std::to_string(image.refusedBytes),
                       " bytes, more than the ", std::to_string(bytesLeft), " left of the ", std::to_string(budget.bound),
                       " that all textures may take"});
        }
        printLine({"Texture failed to load at path: ", fileName});
        return texture.name;
    }
    // Reached only with a loaded texture, so a failed one costs the budget nothing.
    budget.spent += image.declaredBytes;
    return texture.name;
}
