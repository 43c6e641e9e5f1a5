// ImageLoadPaths.h
// One fuzz input as an image file, handed to every image load of both
// programs on the current GL context: the framework's decoder with each
// channel count the programs ask for, catwalk's material texture and
// boxview's crate textures. The textures are deleted again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The file name the bytes are written under inside the folder.
constexpr const char* fuzzImageFileName = "image";

// Writes the bytes to folder/fuzzImageFileName and loads them every way.
// Returns an empty string when every load kept its promises (a decoded image
// is as large as it says and within the size limits, uploads raise no GL
// error), or else what went wrong.
std::string loadThroughEveryPath(const uint8_t* data, size_t size, const std::string& folder);
