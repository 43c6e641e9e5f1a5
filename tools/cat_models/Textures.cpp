// Textures.cpp
#include "Textures.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "FurAtlas.h"
#include "Noise.h"

using glm::dvec3;

namespace {

constexpr dvec3 furOrange(0.86, 0.52, 0.22);
constexpr dvec3 furStripe(0.46, 0.22, 0.07);
constexpr dvec3 furCream(0.96, 0.88, 0.72);
constexpr double stripesAlongFur = 15.0;  // dark bands over the full fur height

// The scene colours the grass with its object colour, so this image shows
// only where that is taken away. Small, and with power-of-two sides like the
// fur's: the GL driver then makes its mipmaps the way it already made the fur's.
constexpr int grassImageWidth = 256;
constexpr int grassImageHeight = 128;

}  // namespace

void Image::set(int x, int y, const dvec3& c) {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    for (int k = 0; k < 3; ++k) {
        rgb[i + k] = static_cast<std::uint8_t>(std::lround(std::clamp(c[k], 0.0, 1.0) * 255.0));
    }
}

Image makeFurTexture() {
    Image img{furSize, furSize, std::vector<std::uint8_t>(furSize * furSize * 3)};
    const int furRows = static_cast<int>(std::lround(furSize * (1.0 - furV0)));
    for (int y = 0; y < furRows; ++y) {
        for (int x = 0; x < furSize; ++x) {
            const double u = (x + 0.5) / furSize;
            const double t = 1.0 - (y + 0.5) / furRows; // 0 at the bottom of the fur area

            // u = 0 (and 1) is the belly side of every part, u = 0.5 the back.
            const double v = 1.0 - (y + 0.5) / furSize;
            const double rump = 1.0 - smoothstep(rumpV - 0.035, rumpV, v);
            const double belly = (0.5 + 0.5 * std::cos(2.0 * glm::pi<double>() * u)) * (1.0 - rump);
            const double wobble = fbm(u * 6.0, t * 10.0, 6, 11u) - 0.5;
            const double phase = t * stripesAlongFur + 0.9 * wobble + 0.25 * std::cos(4.0 * glm::pi<double>() * u);
            const double band = 0.5 + 0.5 * std::cos(2.0 * glm::pi<double>() * phase);
            const double breakUp = smoothstep(0.25, 0.55, fbm(u * 16.0, t * 24.0, 16, 23u));
            const double stripe = smoothstep(0.55, 0.85, band) * breakUp * (1.0 - smoothstep(0.35, 0.75, belly));

            const double dorsal = std::exp(-std::pow((u - 0.5) / 0.07, 2.0));
            dvec3 c = mix(furOrange, furStripe, 0.35 * dorsal);
            c = mix(c, furStripe, stripe);
            c = mix(c, furCream, smoothstep(0.55, 0.9, belly));
            c = mix(c, furCream, smoothstep(bibV, bibV + 0.025, v));

            // Fur strands: fine noise stretched along v.
            const double strands = valueNoise(u * 256.0, t * 96.0, 256, 37u) - 0.5;
            const double grain = (hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 41u) & 0xffu) / 255.0 -
                                 0.5;
            c *= 1.0 + 0.12 * strands + 0.08 * grain;
            img.set(x, y, c);
        }
    }
    for (int y = furRows; y < furSize; ++y) {
        for (int x = 0; x < furSize; ++x) {
            const int cell = x / swatchWidth;
            dvec3 c(0.5);
            if (cell < static_cast<int>(swatchColours.size())) {
                c = dvec3(swatchColours[cell].r, swatchColours[cell].g, swatchColours[cell].b) / 255.0;
            }
            img.set(x, y, c);
        }
    }
    return img;
}

Image makeGrassTexture() {
    Image img{grassImageWidth, grassImageHeight, std::vector<std::uint8_t>(grassImageWidth * grassImageHeight * 3)};
    const dvec3 dark(0.16, 0.38, 0.10), light(0.45, 0.72, 0.22), dry(0.62, 0.66, 0.30);
    for (int y = 0; y < grassImageHeight; ++y) {
        for (int x = 0; x < grassImageWidth; ++x) {
            const double fx = x / 16.0, fy = y / 16.0;
            const double patches = fbm(fx * 0.25, fy * 0.25, grassImageWidth / 64, 51u);
            const double blades = valueNoise(x / 2.0, y / 7.0, grassImageWidth / 2, 53u);
            const double tips =
                (hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 59u) & 0xffu) / 255.0;
            dvec3 c = mix(dark, light, smoothstep(0.2, 0.8, 0.6 * blades + 0.4 * patches));
            c = mix(c, dry, 0.35 * smoothstep(0.62, 0.8, patches));
            c *= 0.9 + 0.2 * tips;
            img.set(x, y, c);
        }
    }
    return img;
}
