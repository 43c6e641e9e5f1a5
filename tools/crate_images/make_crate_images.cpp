// make_crate_images.cpp
// Draws boxview's two images: "container.jpg", the face of a wooden crate, and
// "awesomeface.png", a smiling face on a transparent background (RGBA).
// Usage: make_crate_images <output-dir>. The output is the same on every run.
#include <PngWriter.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int crateSize = 512;
constexpr int faceSize = 512;

// Deterministic value noise from an integer hash, so no library randomness is involved.
float hashNoise(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float smoothNoise(float x, float y, int seed) {
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(ix);
    const float fy = y - static_cast<float>(iy);
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float top = hashNoise(ix, iy, seed) * (1 - sx) + hashNoise(ix + 1, iy, seed) * sx;
    const float bottom = hashNoise(ix, iy + 1, seed) * (1 - sx) + hashNoise(ix + 1, iy + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Vertical planks with wood grain inside a darker frame, with a nail at each corner.
std::vector<std::uint8_t> drawCrate() {
    std::vector<std::uint8_t> rgb(crateSize * crateSize * 3);
    constexpr int frame = 44;
    constexpr int plankCount = 5;
    for (int y = 0; y < crateSize; ++y) {
        for (int x = 0; x < crateSize; ++x) {
            const bool inFrame = x < frame || y < frame || x >= crateSize - frame || y >= crateSize - frame;
            float shade;
            if (inFrame) {
                // Frame boards run along their length: grain follows the longer side.
                const bool horizontal = (y < frame || y >= crateSize - frame) && x >= frame / 2 && x < crateSize - frame / 2;
                const float along = horizontal ? static_cast<float>(x) : static_cast<float>(y);
                const float across = horizontal ? static_cast<float>(y) : static_cast<float>(x);
                const float grain = smoothNoise(along / 60.0f, across / 3.0f, 7);
                shade = 0.42f + 0.12f * grain;
                const int edge = std::min({x, y, crateSize - 1 - x, crateSize - 1 - y});
                if (edge < 3 || (edge > frame - 4 && edge < frame)) shade *= 0.55f;
            } else {
                const int plankWidth = (crateSize - 2 * frame) / plankCount;
                const int plank = std::min((x - frame) / plankWidth, plankCount - 1);
                const int inPlank = (x - frame) - plank * plankWidth;
                const float grain = smoothNoise(static_cast<float>(x) / 2.5f, static_cast<float>(y) / 70.0f, 11 + plank);
                const float rings = 0.5f + 0.5f * std::sin(static_cast<float>(x) * 0.35f + 6.0f * smoothNoise(x / 20.0f, y / 90.0f, 3 + plank));
                shade = 0.62f + 0.10f * grain + 0.06f * rings + 0.04f * static_cast<float>(plank % 2);
                if (inPlank < 3 || inPlank >= plankWidth - 2) shade *= 0.5f;  // gaps between planks
            }
            // Nails near the corners.
            for (int c = 0; c < 4; ++c) {
                const float cx = (c % 2 == 0) ? frame / 2.0f : crateSize - frame / 2.0f;
                const float cy = (c / 2 == 0) ? frame / 2.0f : crateSize - frame / 2.0f;
                const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
                if (d < 6.0f) shade = 0.25f + 0.03f * d;
            }
            std::uint8_t* p = &rgb[(y * crateSize + x) * 3];
            p[0] = toByte(shade * 1.00f);
            p[1] = toByte(shade * 0.70f);
            p[2] = toByte(shade * 0.38f);
        }
    }
    return rgb;
}

// Coverage of a pixel by a shape given as a signed distance (negative inside), antialiased over one pixel.
float coverage(float signedDistance) {
    return std::clamp(0.5f - signedDistance, 0.0f, 1.0f);
}

// A yellow face with two eyes and a smile; transparent (and black) outside the face.
std::vector<std::uint8_t> drawFace() {
    std::vector<std::uint8_t> rgba(faceSize * faceSize * 4);
    const float centre = faceSize / 2.0f;
    const float radius = faceSize * 0.45f;
    for (int y = 0; y < faceSize; ++y) {
        for (int x = 0; x < faceSize; ++x) {
            const float px = static_cast<float>(x) + 0.5f - centre;
            const float py = static_cast<float>(y) + 0.5f - centre;  // grows downwards
            const float r = std::hypot(px, py);
            const float faceCover = coverage(r - radius);
            // Outline ring, eyes and mouth in dark brown.
            float feature = coverage(std::abs(r - radius + 6.0f) - 6.0f);
            for (int side = -1; side <= 1; side += 2) {
                const float ex = px - side * radius * 0.36f;
                const float ey = py + radius * 0.25f;
                feature = std::max(feature, coverage(std::hypot(ex / 0.7f, ey) - radius * 0.17f));
            }
            const float mouthRadius = radius * 0.55f;
            const float mouthDistance = std::abs(std::hypot(px, py + radius * 0.05f) - mouthRadius) - radius * 0.06f;
            if (py > radius * 0.12f) feature = std::max(feature, coverage(mouthDistance));

            const float red = 1.0f * (1 - feature) + 0.25f * feature;
            const float green = 0.82f * (1 - feature) + 0.12f * feature;
            const float blue = 0.15f * (1 - feature) + 0.05f * feature;
            std::uint8_t* p = &rgba[(y * faceSize + x) * 4];
            p[0] = toByte(red * faceCover);
            p[1] = toByte(green * faceCover);
            p[2] = toByte(blue * faceCover);
            p[3] = toByte(faceCover);
        }
    }
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-dir>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const std::vector<std::uint8_t> crate = drawCrate();
    const std::vector<std::uint8_t> face = drawFace();
    const std::string cratePath = dir + "/container.jpg";
    const std::string facePath = dir + "/awesomeface.png";
    if (!stbi_write_jpg(cratePath.c_str(), crateSize, crateSize, 3, crate.data(), 90) ||
        !writePngFile(facePath, faceSize, faceSize, 4, face.data())) {
        std::fprintf(stderr, "could not write the images into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
