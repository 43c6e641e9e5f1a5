// FurAtlas.h
// Layout of the fur atlas that every cat part's texture is cut from (see
// PartTexture.h). OBJ texture coordinates have v = 0 at the image's bottom row. The top seven eighths hold
// fur; the bottom strip holds flat colour swatches for eyes, nose and the like.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>

constexpr int furSize = 512;          // the atlas is furSize x furSize
constexpr double furV0 = 0.125;       // fur occupies v in [furV0, 1]
constexpr double furVPerUnit = 0.36;  // fur v per model unit along a part
// The torso's v runs from its rump (v 0.145) to its chest (v 0.925). Fur
// above bibV is cream all round (a chest bib instead of a pinched star of
// belly colour at the front pole); fur below rumpV has no pale belly side
// for the same reason at the back. Other parts keep their v in between.
constexpr double bibV = 0.88;
constexpr double rumpV = 0.19;

enum class Swatch { Cream, Iris, Pupil, Nose, InnerEar, White };

struct SwatchColour {
    Swatch swatch;
    std::uint8_t r, g, b;
};

constexpr std::array<SwatchColour, 6> swatchColours{{
    //  swatch             red  green blue
    {Swatch::Cream,        246, 226, 190},
    {Swatch::Iris,         150, 205,  55},
    {Swatch::Pupil,         14,  12,  10},
    {Swatch::Nose,         222, 120, 130},
    {Swatch::InnerEar,     238, 165, 170},
    {Swatch::White,        252, 252, 250},
}};

// The atlas draws swatch cells in table order, so the table must follow the enum.
constexpr bool swatchesInEnumOrder() {
    for (std::size_t i = 0; i < swatchColours.size(); ++i) {
        if (static_cast<std::size_t>(swatchColours[i].swatch) != i) return false;
    }
    return true;
}
static_assert(swatchesInEnumOrder(), "swatchColours must list swatches in enum order");

constexpr int swatchWidth = furSize / 8;  // swatches are 64 x 64 pixel cells

// The centre of a swatch's cell.
inline glm::dvec2 swatchUv(Swatch s) {
    const double cell = static_cast<double>(static_cast<int>(s));
    return {(cell + 0.5) * swatchWidth / furSize, furV0 * 0.5};
}
