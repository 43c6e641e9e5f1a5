// ImagePixels.h
// The pixels of an image file's bytes, as stb_image decodes them.
#pragma once

// stbi_load_from_memory's contract: the pixels (freed with stbi_image_free),
// or null on failure, with the size and the file's own channel count. The
// web build takes the pixels of a PNG image that its page has already
// decoded, where the browser's decode gives exactly these pixels.
unsigned char* decodePixels(const unsigned char* bytes, int length, int* width, int* height, int* fileChannels,
                            int desiredChannels);
