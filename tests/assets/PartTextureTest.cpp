// PartTextureTest.cpp
// Each cat part's own texture, cut from the fur atlas, shows every vertex the
// texel it showed in the atlas (the mean of the texels it narrows, for a
// narrowed part), and has power-of-two sides.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "CatParts.h"
#include "PartTexture.h"

namespace {

struct PartCase {
    const char* name;
    std::function<Mesh()> make;
    int width;
};

using Texel = std::array<int, 3>;

// The texel under a texture coordinate (v = 0 at the bottom row), or the
// rounded mean of `merged` texels side by side starting at the one that
// lies `merged` times further along.
Texel texelAt(const Image& image, glm::dvec2 uv, int merged = 1) {
    const int width = image.width / merged;
    const int x = (static_cast<int>(std::floor(uv.x * width)) % width) * merged;
    const int y = static_cast<int>(std::floor((1.0 - uv.y) * image.height));
    Texel texel{};
    for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int k = 0; k < merged; ++k) sum += image.rgb[(static_cast<std::size_t>(y) * image.width + x + k) * 3 + c];
        texel[c] = (sum + merged / 2) / merged;
    }
    return texel;
}

bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

class PartTexture : public ::testing::TestWithParam<PartCase> {};

}  // namespace

TEST_P(PartTexture, ShowsEveryVertexItsAtlasTexel) {
    static const Image atlas = makeFurTexture();
    const Mesh original = GetParam().make();
    Mesh cut = original;
    const Image part = cutAtlasForPart(atlas, cut, GetParam().width);

    EXPECT_EQ(part.width, GetParam().width);
    EXPECT_TRUE(isPowerOfTwo(part.height)) << part.height;
    EXPECT_LT(part.height, atlas.height);
    ASSERT_EQ(cut.vertices.size(), original.vertices.size());
    for (std::size_t i = 0; i < cut.vertices.size(); ++i) {
        EXPECT_EQ(cut.vertices[i].uv.x, original.vertices[i].uv.x);
        const Texel before = texelAt(atlas, original.vertices[i].uv, atlas.width / part.width);
        const Texel after = texelAt(part, cut.vertices[i].uv);
        ASSERT_EQ(before, after)
            << GetParam().name << " vertex " << i << " at v " << original.vertices[i].uv.y << " -> "
            << cut.vertices[i].uv.y;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPart, PartTexture,
                         ::testing::Values(PartCase{"FrontBody", [] { return makeTorso().front; }, 512},
                                           PartCase{"RearBody", [] { return makeTorso().rear; }, 512},
                                           PartCase{"Head", makeHead, 512}, PartCase{"FrontThigh", makeFrontThigh, 128},
                                           PartCase{"FrontCalf", makeFrontCalf, 128},
                                           PartCase{"RearThigh", makeRearThigh, 256},
                                           PartCase{"RearCalf", makeRearCalf, 128},
                                           PartCase{"TailBase", makeTailBase, 128},
                                           PartCase{"TailTip", makeTailTip, 64}),
                         [](const auto& info) { return std::string(info.param.name); });
