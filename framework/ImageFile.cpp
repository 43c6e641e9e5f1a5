// ImageFile.cpp
#include "ImageFile.h"

#include <stb_image.h>

#include <optional>
#include <string>

#include "ImageFileGuards.h"
#include "ImagePixels.h"
#include "RegularFile.h"

namespace {

// Narrows RGBA pixels in place to 1..3 channels as stb converts them: grey is
// stb's integer luma, (77 R + 150 G + 29 B) / 256.
void narrowRgba(unsigned char* pixels, size_t pixelCount, int channels) {
    for (size_t i = 0; i < pixelCount; ++i) {
        const unsigned char* rgba = pixels + 4 * i;
        // Copied out before anything is written, because the first pixel's output lies over its
        // own input.
        const unsigned char r = rgba[0], g = rgba[1], b = rgba[2], a = rgba[3];
        // The weights add up to 256, so white stays white: 255 * 256 >> 8 is 255.
        const auto grey = static_cast<unsigned char>((r * 77 + g * 150 + b * 29) >> 8);
        unsigned char* out = pixels + static_cast<size_t>(channels) * i;  // never past this pixel's RGBA
        if (channels == 3) {
            out[0] = r, out[1] = g, out[2] = b;
        } else {
            out[0] = grey;
            if (channels == 2) out[1] = a;
        }
    }
}

}  // namespace

DecodedImage decodeImage(const char* fileName, int desiredChannels, long long bytesLeft) {
    return decodeImage(fileName, desiredChannels, [bytesLeft](long long pixelBytes) { return pixelBytes <= bytesLeft; });
}

// Goes from cheap tests to costly ones: the file's size, its header, the declared dimensions, then
// admit, and only then the decoding. Each failure returns an image without pixels.
DecodedImage decodeImage(const char* fileName, int desiredChannels, const std::function<bool(long long)>& admit) {
    DecodedImage image;
    const std::optional<std::string> file = readRegularFile(fileName, maxImageFileBytes);
    if (!file || file->empty()) return image;
    const auto* bytes = reinterpret_cast<const unsigned char*>(file->data());
    const std::size_t size = file->size();
    if (stbMishandles(bytes, size, desiredChannels)) return image;
    const int length = static_cast<int>(size);
    int width = 0, height = 0, fileChannels = 0;
    if (!stbi_info_from_memory(bytes, length, &width, &height, &fileChannels)) return image;
    const int channels = desiredChannels != 0 ? desiredChannels : fileChannels;
    // Widened before multiplying, since the header's numbers are not yet checked: 65536 x 65536 x
    // 4 is 17,179,869,184, too much for 32 bits.
    const long long pixelBytes = static_cast<long long>(width) * height * channels;
    if (width <= 0 || height <= 0 || width > maxImageSide || height > maxImageSide || pixelBytes > maxImageBytes) {
        return image;
    }
    // Set before admit is asked, so that a refused image still tells how much it would take.
    image.declaredBytes = pixelBytes;
    if (!admit(pixelBytes)) {
        image.refusedBytes = pixelBytes;
        return image;
    }
    // Such a picture is decoded with four channels whatever was asked for, and narrowed afterwards
    // to the count the caller expects.
    const bool decodeAsRgba = isSoftimagePic(bytes, size);
    unsigned char* pixels = decodePixels(bytes, length, &image.width, &image.height, &fileChannels,
                                         decodeAsRgba ? 4 : desiredChannels);
    if (pixels == nullptr) return image;
    // With no count desired, this is the file's own count, as it is for any other format.
    image.channels = desiredChannels != 0 ? desiredChannels : fileChannels;
    // From here the image owns the buffer and frees it with stbi_image_free; the raw pointer stays
    // valid for the narrowing below, which rewrites the buffer without reallocating it.
    image.pixels = {pixels, stbi_image_free};
    if (decodeAsRgba && image.channels != 4) {
        narrowRgba(pixels, static_cast<size_t>(image.width) * image.height, image.channels);
    }
    return image;
}
