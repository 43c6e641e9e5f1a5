// ImagePixels.cpp, web build
// The page decodes the program's opaque 8-bit PNG images in the browser while
// the program's code compiles (page-images.js): a PNG's pixels are exact,
// whichever decoder reads them. So a file whose bytes the page has decoded
// takes the browser's pixels, laid out as stb_image lays them out (the
// channels asked for, converted by stb_image's rules, rows flipped when stb
// flips them); every other file is decoded by stb_image.
#include "ImagePixels.h"

#include <emscripten.h>
#include <stb_image.h>

#include <cstdlib>

namespace {

// The page's decoded image whose file holds exactly these bytes, if it has one
// of this size: its index, or -1.
EM_JS(int, findPageImage, (const unsigned char* bytes, int length, int width, int height), {
    var images = Module['decodedImages'] || [];
    var file = HEAPU8.subarray(bytes, bytes + length);
    for (var i = 0; i < images.length; ++i) {
        var image = images[i];
        if (image.bytes.length !== length || image.width !== width || image.height !== height) continue;
        var same = true;
        for (var b = 0; b < length && same; ++b) same = image.bytes[b] === file[b];
        if (same) return i;
    }
    return -1;
});

// Writes the image's RGBA pixels as `channels` channels a pixel, as stb_image
// converts them (grey is its integer luma, (77 R + 150 G + 29 B) / 256), the
// last row first when `flip`.
EM_JS(void, copyPageImage, (int index, unsigned char* pixels, int channels, bool flip), {
    var image = Module['decodedImages'][index];
    var rgba = image.rgba;
    var out = HEAPU8.subarray(pixels, pixels + image.width * image.height * channels);
    var o = 0;
    for (var y = 0; y < image.height; ++y) {
        var row = (flip ? image.height - 1 - y : y) * image.width * 4;
        for (var x = 0; x < image.width; ++x) {
            var p = row + x * 4;
            var r = rgba[p], g = rgba[p + 1], b = rgba[p + 2], a = rgba[p + 3];
            if (channels >= 3) {
                out[o++] = r; out[o++] = g; out[o++] = b;
                if (channels === 4) out[o++] = a;
            } else {
                out[o++] = (r * 77 + g * 150 + b * 29) >> 8;
                if (channels === 2) out[o++] = a;
            }
        }
    }
});

// Whether stb_image flips what it decodes (stbi_set_flip_vertically_on_load):
// seen in a grey image of two pixels, its first row black and its last white.
bool stbFlips() {
    static const unsigned char twoRows[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x08, 0x00, 0x00, 0x00, 0x00, 0xbc, 0xea, 0xe9, 0xfb, 0x00, 0x00, 0x00,
        0x0c, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x60, 0xf8, 0x0f, 0x00, 0x01, 0x03, 0x01, 0x00, 0x08,
        0x89, 0xc2, 0xec, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load_from_memory(twoRows, sizeof twoRows, &width, &height, &channels, 1);
    const bool flips = pixels != nullptr && pixels[0] == 0xff;
    stbi_image_free(pixels);
    return flips;
}

}  // namespace

unsigned char* decodePixels(const unsigned char* bytes, int length, int* width, int* height, int* fileChannels,
                            int desiredChannels) {
    int w = 0, h = 0, n = 0;
    const int index = stbi_info_from_memory(bytes, length, &w, &h, &n) ? findPageImage(bytes, length, w, h) : -1;
    if (index < 0) return stbi_load_from_memory(bytes, length, width, height, fileChannels, desiredChannels);
    const int channels = desiredChannels != 0 ? desiredChannels : n;
    // Freed with stbi_image_free, which is free.
    auto* pixels = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(w) * h * channels));
    if (pixels == nullptr) return nullptr;
    copyPageImage(index, pixels, channels, stbFlips());
    *width = w;
    *height = h;
    *fileChannels = n;
    return pixels;
}
