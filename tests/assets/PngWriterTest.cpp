// The generators' PNG writer: what it writes decodes through stb_image to
// exactly the pixels it was given, for every channel count, and packs a
// generated picture tighter than stb_image_write does.
#include <PngWriter.h>

#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdint>
#include <vector>

namespace {

// A picture with smooth gradients, hard edges and noise, so that every row
// filter has rows it wins on.
std::vector<std::uint8_t> testPicture(int width, int height, int channels) {
    // Widening width to size_t first makes the whole product size_t arithmetic, so a large picture
    // cannot overflow int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * channels);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) {
                // Unsigned arithmetic wraps modulo 2^32, and the fixed seed gives the same picture
                // on every run. The state advances on every sample, including those in rows that
                // do not use it.
                noise = noise * 1664525u + 1013904223u;
                // The mask wraps the ramp into 0..255. With width 7, the sample x=3, y=3, c=1
                // gives 109 + 9 + 40 = 158.
                const int smooth = (x * 255 / width + y * 3 + c * 40) & 0xff;
                // Blocks 7 pixels wide and 5 high alternate between 200 and 20, the same in every
                // channel.
                const int edge = (x / 7 + y / 5) % 2 ? 200 : 20;
                // Rows take turns by y % 3: gradient, blocks, noise. The noise uses the top eight
                // bits because the low bits of such a generator repeat after short periods.
                const int value = y % 3 == 0 ? smooth : y % 3 == 1 ? edge : static_cast<int>(noise >> 24);
                pixels[(static_cast<std::size_t>(y) * width + x) * channels + c] = static_cast<std::uint8_t>(value);
            }
    return pixels;
}

// Write callback for stb_image_write: context is the vector handed to stbi_write_png_to_func. It
// appends, so output arriving in several pieces stays in order.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

}  // namespace

TEST(PngWriter, DecodesToTheSamePixelsForEveryChannelCountAndOddSizes) {
    struct Size { int width, height; };
    for (int channels = 1; channels <= 4; ++channels)
        for (Size size : {Size{1, 1}, Size{7, 3}, Size{33, 17}, Size{256, 64}}) {
            SCOPED_TRACE(testing::Message() << channels << " channels, " << size.width << "x" << size.height);
            const std::vector<std::uint8_t> pixels = testPicture(size.width, size.height, channels);
            const std::vector<std::uint8_t> png = encodePng(size.width, size.height, channels, pixels.data());

            int width = 0, height = 0, fileChannels = 0;
            // The final 0 asks for the file's own channel count, so the decoded buffer has the
            // same layout as the input and can be compared byte for byte.
            stbi_uc* decoded = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height,
                                                     &fileChannels, 0);
            ASSERT_NE(decoded, nullptr) << stbi_failure_reason();
            EXPECT_EQ(width, size.width);
            EXPECT_EQ(height, size.height);
            EXPECT_EQ(fileChannels, channels);
            EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), decoded));
            stbi_image_free(decoded);
        }
}

TEST(PngWriter, IsSmallerThanStbImageWrite) {
    const std::vector<std::uint8_t> pixels = testPicture(256, 256, 3);
    std::vector<std::uint8_t> fromStb;
    // The last argument is the row stride in bytes: rows are packed without padding, 256 pixels of
    // 3 bytes.
    ASSERT_TRUE(stbi_write_png_to_func(appendBytes, &fromStb, 256, 256, 3, pixels.data(), 256 * 3));
    EXPECT_LT(encodePng(256, 256, 3, pixels.data()).size(), fromStb.size());
}
