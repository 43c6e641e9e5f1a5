// Image.cpp
#include "Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Shell.h"

// Pictures are packed RGB bytes, three per pixel, so pixel (x, y) starts at (y * width + x) * 3.
// Loading, saving and comparing all rely on that layout without row padding. Coordinates given to
// at() must lie inside the picture.
std::array<int, 3> Image::at(int x, int y) const {
    const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
}

Image solidImage(int width, int height, std::array<unsigned char, 3> colour) {
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i) image.rgb.insert(image.rgb.end(), colour.begin(), colour.end());
    return image;
}

Image loadImage(const std::string& path) {
    Image image;
    int channels = 0;
    // The flip setting is global to stb_image, so it is set here to get the top row first whatever
    // other code chose.
    stbi_set_flip_vertically_on_load(false);
    // The final 3 makes stb convert to RGB; channels receives the file's own count and is not
    // needed.
    unsigned char* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 3);
    if (pixels == nullptr) return {};
    image.rgb.assign(pixels, pixels + static_cast<size_t>(image.width) * image.height * 3);
    stbi_image_free(pixels);
    return image;
}

void saveImage(const Image& image, const std::string& path) {
    stbi_write_png(path.c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3);
}

int colourDistance(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

ImageDifference compareImages(const Image& a, const Image& b, int tolerance, const std::string& diffPath) {
    ImageDifference result;
    if (a.width != b.width || a.height != b.height) {
        // Sizes that differ count the larger area as differing: 4x2 against 3x3 gives 9. No diff
        // picture is written then.
        result.differingPixels = static_cast<long>(std::max(a.width * a.height, b.width * b.height));
        return result;
    }
    Image diff = a;
    for (size_t i = 0; i < a.rgb.size(); i += 3) {
        int largest = 0;
        // The worst channel decides: (10, 20, 30) against (12, 20, 25) gives 5, which passes a
        // tolerance of 5 but not 4.
        for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(a.rgb[i + c] - b.rgb[i + c]));
        result.largestChannelDifference = std::max(result.largestChannelDifference, largest);
        const bool differs = largest > tolerance;
        if (differs) ++result.differingPixels;
        diff.rgb[i] = differs ? 255 : a.rgb[i] / 3;
        diff.rgb[i + 1] = differs ? 0 : a.rgb[i + 1] / 3;
        diff.rgb[i + 2] = differs ? 0 : a.rgb[i + 2] / 3;
    }
    if (!diffPath.empty() && result.differingPixels > 0) saveImage(diff, diffPath);
    return result;
}
