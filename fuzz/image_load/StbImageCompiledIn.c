/* StbImageCompiledIn.c
 * The decoder itself, built into the fuzzer from the same stb_image.h as the
 * system library: its definitions take the place of the shared library's, so
 * that the fuzzer is guided by the decoder's branches and AddressSanitizer
 * checks its memory accesses. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
