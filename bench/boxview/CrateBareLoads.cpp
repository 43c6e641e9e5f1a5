// CrateBareLoads.cpp
// What boxview's start-up cannot avoid, in a process of its own: decoding its
// two images as its set-up does, then the start-up stamp. Links no GL.
// Run from boxview/.
#include <stb_image.h>

#include "StartupStamp.h"

int main() {
    stbi_set_flip_vertically_on_load(true);
    int width, height, channels;
    stbi_image_free(stbi_load("container.jpg", &width, &height, &channels, 3));
    stbi_image_free(stbi_load("awesomeface.png", &width, &height, &channels, 4));
    printStartupStamp();
    return 0;
}
