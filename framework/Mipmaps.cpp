// Mipmaps.cpp
#include "Mipmaps.h"

#include <algorithm>
#include <cmath>

namespace {

// The two source texels a destination texel's centre falls between along one
// axis, and the second one's weight in 256ths.
struct Tap {
    int first;
    int second;
    int weight;
};

// Maps each destination centre back to source coordinates. From 5 texels to 2 the scale is 2.5:
// centre 0 lands at 0.75, texels 0 and 1 with weight 192; centre 1 at 3.25, texels 3 and 4 with
// weight 64.
std::vector<Tap> taps(int sourceSize, int size) {
    std::vector<Tap> result(static_cast<std::size_t>(size));
    const float scale = static_cast<float>(sourceSize) / static_cast<float>(size);
    for (int i = 0; i < size; ++i) {
        const float at = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
        const float below = std::floor(at);
        const int first = static_cast<int>(below);
        // Clamping matters for a side of 1, where the second texel would be 1, past the end; both
        // become 0.
        result[i] = {std::clamp(first, 0, sourceSize - 1), std::clamp(first + 1, 0, sourceSize - 1),
                     static_cast<int>((at - below) * 256.0f + 0.5f)};
    }
    return result;
}

int lerp(int from, int to, int weight) {
    // Adding 128 rounds to nearest: from 10 to 20 at weight 192 gives 10 + (2048 >> 8) = 18.
    return from + (((to - from) * weight + 128) >> 8);
}

MipLevel halved(const unsigned char* source, int width, int height, int channels) {
    MipLevel level;
    level.width = std::max(1, width / 2);
    // A side already at 1 stays there while the other shrinks: 5x1, 2x1, 1x1.
    level.height = std::max(1, height / 2);
    level.pixels.resize(static_cast<std::size_t>(level.width) * level.height * channels);
    const std::vector<Tap> across = taps(width, level.width);
    const std::vector<Tap> down = taps(height, level.height);
    const auto texel = [&](int x, int y, int channel) {
        return static_cast<int>(source[(static_cast<std::size_t>(y) * width + x) * channels + channel]);
    };
    unsigned char* out = level.pixels.data();
    for (const Tap& row : down) {
        for (const Tap& column : across) {
            for (int channel = 0; channel < channels; ++channel) {
                // Blends across in both rows, then down, rounding each time, so swapping the axes
                // could change the result.
                const int upper = lerp(texel(column.first, row.first, channel), texel(column.second, row.first, channel),
                                       column.weight);
                const int lower = lerp(texel(column.first, row.second, channel),
                                       texel(column.second, row.second, channel), column.weight);
                *out++ = static_cast<unsigned char>(lerp(upper, lower, row.weight));
            }
        }
    }
    return level;
}

}  // namespace

std::vector<MipLevel> mipmapLevels(const unsigned char* pixels, int width, int height, int channels) {
    std::vector<MipLevel> levels;
    while (width > 1 || height > 1) {
        levels.push_back(halved(pixels, width, height, channels));
        // The next pass reads this buffer before push_back can move the levels. A 1x1 image gives
        // no levels.
        pixels = levels.back().pixels.data();
        width = levels.back().width;
        height = levels.back().height;
    }
    return levels;
}
