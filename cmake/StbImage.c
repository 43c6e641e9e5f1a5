/* StbImage.c
 * The image decoder and writer, compiled into the cross builds (web, Windows)
 * from Debian's stb headers (the desktop links Debian's shared library built
 * from them). */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

/* Whether stb_image flips what it decodes (stbi_set_flip_vertically_on_load),
 * which stb_image has no call to ask: the web build's images that the page
 * decoded are flipped alike. */
int stbiFlipsOnLoad(void) { return stbi__vertically_flip_on_load; }
