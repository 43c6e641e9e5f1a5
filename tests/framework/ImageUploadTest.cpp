// ImageUploadTest.cpp
// Decoding images of every channel count and odd widths, refusing absurd
// declared sizes, and uploading rows of any length undistorted.
#include <glad/gl.h>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <vector>

#include "AppRun.h"
#include "GlContext.h"
#include "ImageFile.h"
#include "TextureUpload.h"

namespace {

// A width x height image of the given channel count with a distinct value in every byte.
std::vector<unsigned char> pattern(int width, int height, int channels) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * channels);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 37 + 11);
    return pixels;
}

std::string writePng(const std::string& dir, int width, int height, int channels) {
    const std::string path = dir + "/image-" + std::to_string(width) + "x" + std::to_string(height) + "-" +
                             std::to_string(channels) + ".png";
    const std::vector<unsigned char> pixels = pattern(width, height, channels);
    stbi_write_png(path.c_str(), width, height, channels, pixels.data(), width * channels);
    return path;
}

}  // namespace

TEST(DecodeImage, EveryChannelCountAndOddWidths) {
    const std::string dir = scratchDir("decode");
    for (int channels = 1; channels <= 4; ++channels) {
        for (int width : {1, 3, 5, 7}) {
            SCOPED_TRACE(std::to_string(channels) + " channels, width " + std::to_string(width));
            const std::string path = writePng(dir, width, 3, channels);
            const DecodedImage own = decodeImage(path.c_str(), 0);
            ASSERT_TRUE(own);
            EXPECT_EQ(own.channels, channels);
            EXPECT_EQ(own.width, width);
            const std::vector<unsigned char> expected = pattern(width, 3, channels);
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), own.pixels.get()));
            // Asking for a count converts to it, whatever the file holds.
            for (int wanted : {3, 4}) {
                const DecodedImage converted = decodeImage(path.c_str(), wanted);
                ASSERT_TRUE(converted);
                EXPECT_EQ(converted.channels, wanted);
            }
        }
    }
}

TEST(DecodeImage, RefusesWhatDoesNotDecodeOrDeclaresAnAbsurdSize) {
    const std::string dir = scratchDir("decode-bad");
    // A valid PNG signature and header chunk declaring 12000 x 12000 RGBA pixels, then nothing.
    const unsigned char hugeHeader[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                        0, 0, 0x2e, 0xe0, 0, 0, 0x2e, 0xe0, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    std::ofstream(dir + "/huge.png", std::ios::binary).write(reinterpret_cast<const char*>(hugeHeader), sizeof hugeHeader);
    std::ofstream(dir + "/empty.png", std::ios::binary);
    std::ofstream(dir + "/garbage.png", std::ios::binary) << "this is not an image at all";
    const std::string good = writePng(dir, 4, 4, 3);
    std::ifstream in(good, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::ofstream(dir + "/truncated.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);

    // The header alone reads as a valid image: only the size check refuses it,
    // before the decoder could allocate 576 MB for its pixels.
    int width = 0, height = 0, channels = 0;
    ASSERT_TRUE(stbi_info((dir + "/huge.png").c_str(), &width, &height, &channels));
    EXPECT_EQ(width, 12000);

    for (const char* name : {"huge.png", "empty.png", "garbage.png", "truncated.png", "missing.png"}) {
        EXPECT_FALSE(decodeImage((dir + "/" + name).c_str(), 0)) << name;
        EXPECT_FALSE(decodeImage((dir + "/" + name).c_str(), 3)) << name;
    }
}

class TextureUploadTest : public GlContextTest {};

TEST_F(TextureUploadTest, RowsOfAnyLengthArriveUndistorted) {
    for (int width : {1, 3, 5, 7, 13}) {
        SCOPED_TRACE(width);
        const int height = 3;
        const std::vector<unsigned char> pixels = pattern(width, height, 3);  // rows of 3 * width bytes
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        uploadTexture2D(GL_RGB, GL_RGB, width, height, pixels.data());

        std::vector<unsigned char> readBack(pixels.size());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, readBack.data());
        EXPECT_EQ(readBack, pixels);
        GLint alignment = 0;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        EXPECT_EQ(alignment, 4);  // left as it was
        glDeleteTextures(1, &texture);
    }
}
