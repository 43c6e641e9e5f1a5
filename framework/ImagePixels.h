// ImagePixels.h
// The decoding step of decodeImage: a file's bytes to pixels, with the
// arguments, result and rules of stbi_load_from_memory (tightly packed rows,
// flipped when stbi_set_flip_vertically_on_load is on; freed with
// stbi_image_free). The web build takes the pixels the browser decoded from
// the same bytes where the page has them, and stb_image's otherwise.
#pragma once

unsigned char* decodePixels(const unsigned char* bytes, int length, int* width, int* height, int* fileChannels,
                            int desiredChannels);
