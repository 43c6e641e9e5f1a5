// make_icon.cpp
// A program's icon from its picture (<program>/pictures/<program>.png): the picture's centred
// square, scaled to size x size and written as PNG.
//   make_icon <picture.png> <icon.png> <size>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

// Loads the picture as RGB, resizes its largest centred square into a new buffer and writes that
// as PNG. It returns 0 on success, 1 when the picture cannot be read or the icon cannot be made,
// and 2 on a wrong argument count.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_icon <picture.png> <icon.png> <size>\n";
        return 2;
    }
    const int size = std::stoi(argv[3]);
    constexpr int channels = 3;
    int width = 0;
    int height = 0;
    int fileChannels = 0;
    unsigned char* picture = stbi_load(argv[1], &width, &height, &fileChannels, channels);
    if (picture == nullptr) {
        std::cerr << "make_icon: cannot read " << argv[1] << ": " << stbi_failure_reason() << "\n";
        return 1;
    }
    const int side = std::min(width, height);
    const int stride = width * channels;
    // Nothing is copied for the crop: square points into the picture, whose full stride leads from
    // row to row. A 640 x 480 picture gives side 480, starting at row 0, column 80, so 240 bytes
    // in.
    const unsigned char* square = picture + ((height - side) / 2) * stride + ((width - side) / 2) * channels;
    std::vector<unsigned char> icon(static_cast<size_t>(size) * size * channels);
    const bool scaled = stbir_resize_uint8(square, side, side, stride, icon.data(), size, size, 0, channels) != 0;
    // Freed only after the resize, which reads through square.
    stbi_image_free(picture);
    if (!scaled || stbi_write_png(argv[2], size, size, channels, icon.data(), size * channels) == 0) {
        std::cerr << "make_icon: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
