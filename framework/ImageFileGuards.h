// ImageFileGuards.h
// Checks on an image file's bytes for inputs that Debian's stb_image 2.27
// mishandles (reading or writing out of bounds, looping forever, allocating
// what the file cannot hold), so that they are refused before stb sees them.
#pragma once

#include <cstddef>

// Whether stb_image would mishandle these bytes when decoding them to
// desiredChannels (0: the file's own count). Even its header query
// (stbi_info) is unsafe on some of them, so this comes first.
bool stbMishandles(const unsigned char* bytes, size_t size, int desiredChannels);

// Whether the bytes are a Softimage PIC to stb. When a PIC's pixels fail to
// decode, stb converts its (null) RGBA buffer to the requested or the file's
// own channel count all the same, dereferencing null unless that count is 4.
// Such files are decoded to RGBA and converted afterwards.
bool isSoftimagePic(const unsigned char* bytes, size_t size);

// Whether the bytes begin with the PNG signature.
bool isPng(const unsigned char* bytes, size_t size);
