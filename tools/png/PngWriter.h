// PngWriter.h
// Writes 8-bit grey, grey-alpha, RGB or RGBA pixels as a PNG file, packed
// tighter than stb_image_write packs them: every row filter choice and two
// zlib strategies are tried, and the smallest file is kept. The pixels are
// the same either way; only the encoding is smaller.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The PNG file's bytes for `height` rows of `width` pixels of `channels`
// (1 to 4) bytes each, rows top first with no padding.
std::vector<std::uint8_t> encodePng(int width, int height, int channels, const std::uint8_t* pixels);

// Writes encodePng's bytes to `path`; false when the file cannot be written.
bool writePngFile(const std::string& path, int width, int height, int channels, const std::uint8_t* pixels);
