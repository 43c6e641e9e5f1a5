// PartTexture.cpp
#include "PartTexture.h"

#include <algorithm>
#include <cmath>

namespace {

// Rows of surroundings kept above and below each band: enough for the
// bilinear filter and the first two mipmap levels, and few enough that the
// rear body's band fits 256 rows.
constexpr int bandMargin = 4;

struct Band {
    int first, end;  // atlas rows [first, end)
    int placedAt;    // the band's first row in the part's image
};

// Atlas rows run from the top of the image, texture v from its bottom.
double atlasRow(double v, int atlasHeight) { return (1.0 - v) * atlasHeight; }

int powerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

std::vector<Band> bandsUnder(const Mesh& mesh, int atlasHeight) {
    std::vector<Band> spans;
    for (const auto& t : mesh.triangles) {
        double low = atlasRow(mesh.vertices[t[0]].uv.y, atlasHeight), high = low;
        for (auto i : t) {
            const double row = atlasRow(mesh.vertices[i].uv.y, atlasHeight);
            low = std::min(low, row);
            high = std::max(high, row);
        }
        spans.push_back({std::max(0, static_cast<int>(std::floor(low)) - bandMargin),
                         std::min(atlasHeight, static_cast<int>(std::ceil(high)) + bandMargin), 0});
    }
    std::sort(spans.begin(), spans.end(), [](const Band& a, const Band& b) { return a.first < b.first; });
    std::vector<Band> bands;
    for (const Band& s : spans) {
        if (!bands.empty() && s.first <= bands.back().end) {
            bands.back().end = std::max(bands.back().end, s.end);
        } else {
            bands.push_back(s);
        }
    }
    int placed = 0;
    for (Band& b : bands) {
        b.placedAt = placed;
        placed += b.end - b.first;
    }
    return bands;
}

}  // namespace

Image cutAtlasForPart(const Image& atlas, Mesh& mesh, int width) {
    const std::vector<Band> bands = bandsUnder(mesh, atlas.height);
    const int used = bands.back().placedAt + bands.back().end - bands.back().first;
    Image part{width, powerOfTwoAtLeast(used), {}};
    part.rgb.resize(static_cast<std::size_t>(part.width) * part.height * 3);

    // Each texel of the part is the mean of the atlas texels it narrows.
    const int merged = atlas.width / width;
    const auto copyRow = [&](int atlasRowIndex, int partRow) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int k = 0; k < merged; ++k) {
                    sum += atlas.rgb[(static_cast<std::size_t>(atlasRowIndex) * atlas.width + x * merged + k) * 3 + c];
                }
                part.rgb[(static_cast<std::size_t>(partRow) * width + x) * 3 + c] =
                    static_cast<std::uint8_t>((sum + merged / 2) / merged);
            }
        }
    };
    for (const Band& b : bands) {
        for (int r = b.first; r < b.end; ++r) copyRow(r, b.placedAt + r - b.first);
    }
    // The padding continues the last band, wrapping round the atlas.
    for (int r = used; r < part.height; ++r) copyRow((bands.back().end + r - used) % atlas.height, r);

    for (Vertex& v : mesh.vertices) {
        const double row = atlasRow(v.uv.y, atlas.height);
        const auto band = std::find_if(bands.begin(), bands.end(),
                                       [row](const Band& b) { return row >= b.first && row <= b.end; });
        v.uv.y = 1.0 - (row - band->first + band->placedAt) / part.height;
    }
    return part;
}
