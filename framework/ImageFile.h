// ImageFile.h
// Decoding an image file with stb_image, owning the pixels until they are uploaded.
#pragma once

#include <functional>
#include <memory>

struct DecodedImage {
    int width = 0;
    int height = 0;
    int channels = 0;  // of the pixels held: the requested count, or the file's own
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, nullptr};
    // Set when the file was refused only because its pixels, of the size its
    // header declares, would take more than the bytes left to the caller.
    long long refusedBytes = 0;
    // The bytes the pixels take, of the size the header declares, once the
    // header is read and within the limits below; 0 before.
    long long declaredBytes = 0;

    explicit operator bool() const { return pixels != nullptr; }
};

// Largest image accepted: a declared size beyond these is refused before any
// pixel memory is allocated, like any other image that fails to load.
constexpr int maxImageSide = 16384;
constexpr long long maxImageBytes = 256LL * 1024 * 1024;
// Largest file read: its pixels at most, and room for headers and metadata.
constexpr long long maxImageFileBytes = maxImageBytes + 1024 * 1024;

// Decodes the file, converting to desiredChannels (1..4), or keeping the file's
// own channel count when it is 0. Rows are tightly packed, first row first
// unless stbi_set_flip_vertically_on_load is on. Empty on failure, and for
// files that stb_image is known to mishandle (see ImageFileGuards.h). An
// image whose pixels would take more than bytesLeft is refused before any
// pixel memory is allocated, with refusedBytes set.
DecodedImage decodeImage(const char* fileName, int desiredChannels, long long bytesLeft = maxImageBytes);

// The same, where admit decides, given the pixel bytes the header declares,
// whether the pixels may be allocated: a caller that shares its bytes with
// other threads takes them there.
DecodedImage decodeImage(const char* fileName, int desiredChannels, const std::function<bool(long long)>& admit);
