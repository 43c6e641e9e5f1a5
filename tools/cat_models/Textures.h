// Textures.h
// The procedural images: the cat's fur atlas (laid out as FurAtlas.h says)
// and the grass.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

// Eight-bit RGB, first row first.
struct Image {
    int width, height;
    std::vector<std::uint8_t> rgb;

    void set(int x, int y, const glm::dvec3& colour);  // each channel clamped to [0, 1]
};

Image makeFurTexture();
Image makeGrassTexture();
