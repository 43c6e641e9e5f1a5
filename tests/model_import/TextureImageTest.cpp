// TextureImageTest.cpp
// Material images decoded for real and read back from the GL textures they became.
#include <gtest/gtest.h>

#include <filesystem>

#include "ModelFixtures.h"
#include "TextureImage.h"

namespace {

using TextureImageTest = ModelFilesTest;

// Pixels whose every byte differs from its neighbours, so a skewed row shows.
std::vector<unsigned char> distinctPixels(int width, int height, int channels) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * channels));
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(7 + 13 * i);
    return pixels;
}

struct FormatCase {
    int channels;
    GLenum readFormat;            // pixel format that reads the stored channels back
    int redBits, greenBits, blueBits, alphaBits;
};
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.channels << " channels";
}

class TextureFormatTest : public ModelFilesTest, public testing::WithParamInterface<FormatCase> {};

}  // namespace

// Odd sizes, so that rows of 1, 2 and 3 bytes a pixel are not 4-byte aligned.
TEST_P(TextureFormatTest, ImageIsStoredWholeWithMipmapsAndRepeatingFilteredSampling) {
    const FormatCase& c = GetParam();
    constexpr int width = 5, height = 3;
    const std::vector<unsigned char> pixels = distinctPixels(width, height, c.channels);
    writePng("image.png", width, height, c.channels, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);

    testing::internal::CaptureStdout();
    const unsigned int texture = loadTextureImage("image.png", dir);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 8) << "the caller's unpack alignment is left as it was";
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);

    EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_WIDTH), width);
    EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_HEIGHT), height);
    EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_RED_SIZE), c.redBits);
    EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_GREEN_SIZE), c.greenBits);
    EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_BLUE_SIZE), c.blueBits);
    EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_ALPHA_SIZE), c.alphaBits);
    EXPECT_EQ(textureImage(texture, c.readFormat, c.channels), pixels);
    // The mipmap chain down to 1x1: 5x3, 2x1, 1x1.
    EXPECT_EQ(textureLevelParameter(texture, 1, GL_TEXTURE_WIDTH), 2);
    EXPECT_EQ(textureLevelParameter(texture, 2, GL_TEXTURE_WIDTH), 1);

    EXPECT_EQ(textureParameter(texture, GL_TEXTURE_WRAP_S), GL_REPEAT);
    EXPECT_EQ(textureParameter(texture, GL_TEXTURE_WRAP_T), GL_REPEAT);
    EXPECT_EQ(textureParameter(texture, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(textureParameter(texture, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
}

INSTANTIATE_TEST_SUITE_P(Channels, TextureFormatTest,
                         testing::Values(
                             // channels  read back  red green blue alpha bits
                             FormatCase{1, GL_RED, 8, 0, 0, 0},
                             FormatCase{2, GL_RG, 8, 8, 0, 0},
                             FormatCase{3, GL_RGB, 8, 8, 8, 0},
                             FormatCase{4, GL_RGBA, 8, 8, 8, 8}),
                         [](const testing::TestParamInfo<FormatCase>& info) {
                             return std::to_string(info.param.channels) + "Channels";
                         });

namespace {

struct GreyCase {
    int channels;
    std::vector<unsigned char> pixel;  // grey, and alpha for two channels
    std::vector<int> sampled;          // RGBA as the sampler gives it
};
void PrintTo(const GreyCase& c, std::ostream* os) {
    *os << c.channels << " channels";
}

class GreyImageTest : public ModelFilesTest, public testing::WithParamInterface<GreyCase> {};

}  // namespace

// A grey image samples as grey in red, green and blue (with its alpha, or
// opaque), as a three- or four-channel texture of the same picture would.
TEST_P(GreyImageTest, SamplesAsGrey) {
    const GreyCase& c = GetParam();
    writePng("grey.png", 1, 1, c.channels, c.pixel);
    const unsigned int texture = loadTextureImage("grey.png", dir);

    // Draw the texture over a framebuffer and read what the sampler gave.
    const OffscreenTarget target(4);
    const std::string vs = write("full.vs", R"(#version 330 core
void main() { vec2 p = vec2((gl_VertexID & 1) * 4 - 1, (gl_VertexID >> 1) * 4 - 1); gl_Position = vec4(p, 0, 1); }
)");
    const std::string fs = write("full.fs", R"(#version 330 core
uniform sampler2D image;
out vec4 FragColor;
void main() { FragColor = texture(image, vec2(0.5)); }
)");
    const Shader shader(vs.c_str(), fs.c_str());
    shader.use();
    shader.setInt("image", 0);
    GLuint emptyArray = 0;
    glGenVertexArrays(1, &emptyArray);
    glBindVertexArray(emptyArray);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    EXPECT_EQ(target.pixel(1, 1), c.sampled);
    glBindVertexArray(0);
    glDeleteVertexArrays(1, &emptyArray);
}

INSTANTIATE_TEST_SUITE_P(Channels, GreyImageTest,
                         testing::Values(GreyCase{1, {200}, {200, 200, 200, 255}},
                                         GreyCase{2, {200, 80}, {200, 200, 200, 80}}),
                         [](const testing::TestParamInfo<GreyCase>& info) {
                             return info.param.channels == 1 ? std::string("Grey") : std::string("GreyAlpha");
                         });

TEST_F(TextureImageTest, FileNameIsJoinedToTheDirectoryWithOneSlash) {
    writeSolidPng("joined.png", 1, 2, 3);
    const unsigned int texture = loadTextureImage("joined.png", dir);
    EXPECT_EQ(textureImage(texture, GL_RGB, 3), (std::vector<unsigned char>{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}));
}

struct FailedImageCase {
    const char* name;
    const char* fileName;                // as a material gives it
    const char* content;                 // written at fileName, or null for no file
};
void PrintTo(const FailedImageCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedImageTest : public ModelFilesTest, public testing::WithParamInterface<FailedImageCase> {};

TEST_P(FailedImageTest, SaysSoNamingThePathAndLeavesAnEmptyTextureName) {
    const FailedImageCase& c = GetParam();
    if (c.content != nullptr) write(c.fileName, c.content);
    testing::internal::CaptureStdout();
    const unsigned int texture = loadTextureImage(c.fileName, dir);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("Texture failed to load at path: ") + c.fileName + "\n");
    EXPECT_NE(texture, 0u);
    EXPECT_EQ(textureLevelParameter(texture, 0, GL_TEXTURE_WIDTH), 0) << "no image";
    EXPECT_EQ(textureParameter(texture, GL_TEXTURE_MIN_FILTER), GL_NEAREST_MIPMAP_LINEAR) << "no parameters";
}

INSTANTIATE_TEST_SUITE_P(Images, FailedImageTest,
                         testing::Values(FailedImageCase{"Missing", "missing.png", nullptr},
                                         FailedImageCase{"Empty", "empty.png", ""},
                                         FailedImageCase{"Corrupt", "corrupt.png", "\x89PNG\r\n\x1a\nnot really"},
                                         FailedImageCase{"EmptyName", "", nullptr}),
                         [](const testing::TestParamInfo<FailedImageCase>& info) {
                             return std::string(info.param.name);
                         });

// Each image spends its pixel bytes from the budget; one that would pass its
// bound is refused before it is decoded, saying so, and is then a failed image.
TEST_F(TextureImageTest, AnImagePastTheBudgetIsRefusedSayingSo) {
    writePng("small.png", 4, 2, 3, distinctPixels(4, 2, 3));  // 24 bytes of pixels
    writePng("grey.png", 3, 3, 1, distinctPixels(3, 3, 1));   // 9 bytes
    TextureBudget budget{60};
    testing::internal::CaptureStdout();
    const unsigned int first = loadTextureImage("small.png", dir, budget);
    const unsigned int second = loadTextureImage("small.png", dir, budget);
    EXPECT_EQ(budget.spent, 48);
    const unsigned int refused = loadTextureImage("small.png", dir, budget);
    const unsigned int fits = loadTextureImage("grey.png", dir, budget);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR::TEXTURE::BUDGET_SPENT small.png: its pixels take 24 bytes, more than the 12 left of the 60 that "
              "all textures may take\nTexture failed to load at path: small.png\n");
    EXPECT_EQ(budget.spent, 57);
    EXPECT_EQ(textureImage(second, GL_RGB, 3), textureImage(first, GL_RGB, 3));
    EXPECT_EQ(textureLevelParameter(refused, 0, GL_TEXTURE_WIDTH), 0) << "no image";
    EXPECT_EQ(textureImage(fits, GL_RED, 1), distinctPixels(3, 3, 1));
}

// A path that stands on its own is not put under the model's folder: on
// Windows also one with a drive letter and backslashes.
TEST_F(TextureImageTest, AnAbsolutePathIsTakenAsItStands) {
    const std::string elsewhere = writeSolidPng("elsewhere/abs.png", 4, 5, 6);
    for (const std::string& path : {elsewhere, std::filesystem::absolute(elsewhere).make_preferred().string()}) {
        SCOPED_TRACE(path);
        testing::internal::CaptureStdout();
        const unsigned int texture = loadTextureImage(path.c_str(), dir + "/model");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(textureImage(texture, GL_RGB, 3), (std::vector<unsigned char>{4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6}));
    }
}
