/* StbImage.c
 * The image decoder and writer, compiled into the cross builds (web, Windows)
 * from Debian's stb headers (the desktop links Debian's shared library built
 * from them). */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
