/* StbImage.c
 * The image decoder, compiled into the web build from Debian's stb_image.h
 * (the desktop links Debian's shared library built from the same header). */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
