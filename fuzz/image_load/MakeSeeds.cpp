// MakeSeeds.cpp
// Writes the image fuzzer's seed corpus into the folder given: a few small
// images of every format stb_image reads, with odd widths and every channel
// count, and headers that declare sizes beyond the decoder's limits.
// Usage: make_image_seeds <folder>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

std::string folder;

void save(const std::string& name, const Bytes& bytes) {
    std::ofstream(folder + "/" + name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                               static_cast<std::streamsize>(bytes.size()));
}

Bytes readBack(const std::string& name) {
    std::ifstream stream(folder + "/" + name, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// Distinct values in every byte, so that a misplaced row or channel shows.
Bytes pattern(size_t count) {
    Bytes bytes(count);
    for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<unsigned char>(i * 37 + 11);
    return bytes;
}

void append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }
void appendText(Bytes& to, const char* text) { to.insert(to.end(), text, text + std::strlen(text)); }
void bigEndian16(Bytes& to, unsigned value) {
    to.push_back(static_cast<unsigned char>(value >> 8));
    to.push_back(static_cast<unsigned char>(value));
}
void bigEndian32(Bytes& to, uint32_t value) {
    bigEndian16(to, value >> 16);
    bigEndian16(to, value & 0xFFFF);
}
void littleEndian16(Bytes& to, unsigned value) {
    to.push_back(static_cast<unsigned char>(value));
    to.push_back(static_cast<unsigned char>(value >> 8));
}
void littleEndian32(Bytes& to, uint32_t value) {
    littleEndian16(to, value & 0xFFFF);
    littleEndian16(to, value >> 16);
}

// --- PNG built chunk by chunk, for the kinds stb_image_write does not write.

uint32_t crc32(const Bytes& bytes, size_t from) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void pngChunk(Bytes& png, const char* type, const Bytes& data) {
    bigEndian32(png, static_cast<uint32_t>(data.size()));
    const size_t start = png.size();
    appendText(png, type);
    append(png, data);
    bigEndian32(png, crc32(png, start));
}

// A zlib stream of one stored (uncompressed) deflate block; the raw data stays under 64 KiB.
Bytes zlib(const Bytes& raw) {
    Bytes bytes = {0x78, 0x01, 0x01};
    littleEndian16(bytes, static_cast<unsigned>(raw.size()));
    littleEndian16(bytes, static_cast<unsigned>(~raw.size() & 0xFFFF));
    append(bytes, raw);
    uint32_t a = 1, b = 0;  // Adler-32
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    bigEndian32(bytes, (b << 16) | a);
    return bytes;
}

struct PngHeader {
    uint32_t width, height;
    int bitDepth, colourType, interlace;
};

// A PNG of the given header, palette, transparency and scanlines (each led by its filter byte).
Bytes pngFile(const PngHeader& header, const Bytes& scanlines, const Bytes& palette = {}, const Bytes& alpha = {}) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    bigEndian32(ihdr, header.width);
    bigEndian32(ihdr, header.height);
    for (int field : {header.bitDepth, header.colourType, 0, 0, header.interlace}) {
        ihdr.push_back(static_cast<unsigned char>(field));
    }
    pngChunk(png, "IHDR", ihdr);
    if (!palette.empty()) pngChunk(png, "PLTE", palette);
    if (!alpha.empty()) pngChunk(png, "tRNS", alpha);
    if (!scanlines.empty()) pngChunk(png, "IDAT", zlib(scanlines));
    pngChunk(png, "IEND", {});
    return png;
}

// Rows of rowBytes pattern bytes, each led by its filter type (cycling 0..4).
Bytes filteredRows(int rows, size_t rowBytes) {
    Bytes lines;
    for (int row = 0; row < rows; ++row) {
        lines.push_back(static_cast<unsigned char>(row % 5));
        append(lines, pattern(rowBytes));
    }
    return lines;
}

// The seven Adam7 passes of a width x height image of bytesPerPixel.
Bytes adam7Rows(int width, int height, int bytesPerPixel) {
    struct Pass {
        int x0, y0, dx, dy;
    };
    constexpr Pass passes[] = {
        // x0 y0 dx dy
        {0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2},
    };
    Bytes lines;
    for (const Pass& pass : passes) {
        const int columns = (width - pass.x0 + pass.dx - 1) / pass.dx;
        const int rows = (height - pass.y0 + pass.dy - 1) / pass.dy;
        if (columns > 0 && rows > 0) append(lines, filteredRows(rows, static_cast<size_t>(columns) * bytesPerPixel));
    }
    return lines;
}

// --- The other formats by hand.

Bytes gif() {
    Bytes bytes;
    appendText(bytes, "GIF89a");
    littleEndian16(bytes, 3);  // screen width
    littleEndian16(bytes, 2);  // screen height
    append(bytes, {0x80, 0, 0});  // global table of 2 colours
    append(bytes, {255, 0, 0, 0, 0, 255});
    append(bytes, {0x21, 0xF9, 4, 0x01, 0, 0, 1, 0});  // graphic control: colour 1 transparent
    bytes.push_back(0x2C);  // image descriptor
    for (unsigned field : {0u, 0u, 3u, 2u}) littleEndian16(bytes, field);
    bytes.push_back(0);
    // LZW with minimum code size 2, 3-bit codes: clear and two literals, three times, then end.
    const unsigned codes[] = {4, 0, 1, 4, 1, 0, 4, 0, 0, 5};
    Bytes packed;
    unsigned accumulator = 0, bits = 0;
    for (unsigned code : codes) {
        accumulator |= code << bits;
        bits += 3;
        while (bits >= 8) {
            packed.push_back(static_cast<unsigned char>(accumulator));
            accumulator >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0) packed.push_back(static_cast<unsigned char>(accumulator));
    bytes.push_back(2);
    bytes.push_back(static_cast<unsigned char>(packed.size()));
    append(bytes, packed);
    append(bytes, {0, 0x3B});
    return bytes;
}

Bytes psd(uint32_t width, uint32_t height, int channels, bool runLength) {
    Bytes bytes;
    appendText(bytes, "8BPS");
    bigEndian16(bytes, 1);
    append(bytes, Bytes(6, 0));
    bigEndian16(bytes, static_cast<unsigned>(channels));
    bigEndian32(bytes, height);
    bigEndian32(bytes, width);
    bigEndian16(bytes, 8);  // bits per channel
    bigEndian16(bytes, 3);  // RGB colour mode
    for (int section = 0; section < 3; ++section) bigEndian32(bytes, 0);  // colour data, resources, layers
    bigEndian16(bytes, runLength ? 1 : 0);
    if (width > 64 || height > 64) return bytes;  // a header only
    if (!runLength) {
        append(bytes, pattern(static_cast<size_t>(width) * height * channels));
        return bytes;
    }
    // PackBits rows: one literal run of the whole row each.
    for (uint32_t row = 0; row < height * channels; ++row) bigEndian16(bytes, width + 1);
    for (uint32_t row = 0; row < height * channels; ++row) {
        bytes.push_back(static_cast<unsigned char>(width - 1));
        append(bytes, pattern(width));
    }
    return bytes;
}

Bytes softimagePic(unsigned width, unsigned height) {
    Bytes bytes;
    bigEndian32(bytes, 0x5380F634);
    append(bytes, Bytes(4 + 80, 0));  // version, comment
    appendText(bytes, "PICT");
    bigEndian16(bytes, width);
    bigEndian16(bytes, height);
    append(bytes, Bytes(4 + 2 + 2, 0));  // ratio, fields, padding
    append(bytes, {0, 8, 0, 0xF0});      // last packet: 8 bits, uncompressed, RGBA
    append(bytes, pattern(static_cast<size_t>(width) * height * 4));
    return bytes;
}

Bytes pnm(const char* header, size_t pixelBytes) {
    Bytes bytes;
    appendText(bytes, header);
    append(bytes, pattern(pixelBytes));
    return bytes;
}

Bytes bmpPalette8(int width, int height) {
    const int rowBytes = (width + 3) / 4 * 4;
    const uint32_t paletteBytes = 4 * 4, pixelsAt = 14 + 40 + paletteBytes;
    Bytes bytes;
    appendText(bytes, "BM");
    littleEndian32(bytes, pixelsAt + static_cast<uint32_t>(rowBytes * height));
    littleEndian32(bytes, 0);
    littleEndian32(bytes, pixelsAt);
    littleEndian32(bytes, 40);
    littleEndian32(bytes, static_cast<uint32_t>(width));
    littleEndian32(bytes, static_cast<uint32_t>(height));
    littleEndian16(bytes, 1);
    littleEndian16(bytes, 8);
    for (uint32_t field : {0u, 0u, 2835u, 2835u, 4u, 0u}) littleEndian32(bytes, field);
    append(bytes, {0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0});
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < rowBytes; ++column) bytes.push_back(static_cast<unsigned char>((row + column) % 4));
    }
    return bytes;
}

// Replaces the big-endian 16-bit fields of a baseline JPEG's frame header (SOF0) with a new size.
Bytes jpegDeclaring(Bytes jpeg, unsigned width, unsigned height) {
    for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            Bytes size;
            bigEndian16(size, height);
            bigEndian16(size, width);
            std::copy(size.begin(), size.end(), jpeg.begin() + static_cast<long>(i) + 5);
            break;
        }
    }
    return jpeg;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_image_seeds <folder>\n");
        return 2;
    }
    folder = argv[1];

    // stb_image_write: PNG of every channel count at odd widths, JPEG, BMP, TGA (raw and run-length), HDR.
    struct Written {
        int width, height, channels;
    };
    constexpr Written pngs[] = {
        // width height channels
        {5, 3, 1}, {3, 3, 2}, {7, 2, 3}, {3, 5, 4},
    };
    for (const Written& w : pngs) {
        const std::string name = "png-" + std::to_string(w.channels) + "ch-" + std::to_string(w.width) + "x" +
                                 std::to_string(w.height) + ".png";
        stbi_write_png((folder + "/" + name).c_str(), w.width, w.height, w.channels,
                       pattern(static_cast<size_t>(w.width) * w.height * w.channels).data(), w.width * w.channels);
    }
    stbi_write_jpg((folder + "/jpeg-rgb-9x7.jpg").c_str(), 9, 7, 3, pattern(9 * 7 * 3).data(), 50);
    stbi_write_jpg((folder + "/jpeg-grey-5x3.jpg").c_str(), 5, 3, 1, pattern(5 * 3).data(), 90);
    stbi_write_bmp((folder + "/bmp-rgb-5x3.bmp").c_str(), 5, 3, 3, pattern(5 * 3 * 3).data());
    stbi_write_bmp((folder + "/bmp-rgba-3x2.bmp").c_str(), 3, 2, 4, pattern(3 * 2 * 4).data());
    stbi_write_tga((folder + "/tga-rle-rgb-5x3.tga").c_str(), 5, 3, 3, pattern(5 * 3 * 3).data());
    stbi_write_tga((folder + "/tga-rle-grey-7x2.tga").c_str(), 7, 2, 1, pattern(7 * 2).data());
    stbi_write_tga_with_rle = 0;
    stbi_write_tga((folder + "/tga-raw-rgba-3x2.tga").c_str(), 3, 2, 4, pattern(3 * 2 * 4).data());
    std::vector<float> radiance(9 * 2 * 3);
    for (size_t i = 0; i < radiance.size(); ++i) radiance[i] = static_cast<float>(i % 7) * 0.25f;
    stbi_write_hdr((folder + "/hdr-rle-9x2.hdr").c_str(), 9, 2, 3, radiance.data());
    stbi_write_hdr((folder + "/hdr-flat-3x2.hdr").c_str(), 3, 2, 3, radiance.data());

    // PNG kinds stb_image_write does not make: 16 bits, palette with transparency, interlaced.
    save("png-16bit-grey-3x2.png", pngFile({3, 2, 16, 0, 0}, filteredRows(2, 3 * 2)));
    save("png-16bit-rgba-3x2.png", pngFile({3, 2, 16, 6, 0}, filteredRows(2, 3 * 8)));
    save("png-palette-4bit-5x2.png",
         pngFile({5, 2, 4, 3, 0}, {0, 0x01, 0x23, 0x00, 0, 0x32, 0x10, 0x20}, {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9},
                 {0, 128}));
    save("png-interlaced-rgb-9x9.png", pngFile({9, 9, 8, 2, 1}, adam7Rows(9, 9, 3)));
    save("png-1bit-grey-11x2.png", pngFile({11, 2, 1, 0, 0}, {0, 0xA5, 0x40, 1, 0x5A, 0x20}));

    // The remaining formats stb_image reads.
    save("gif-transparent-3x2.gif", gif());
    save("psd-raw-rgb-3x2.psd", psd(3, 2, 3, false));
    save("psd-rle-rgba-5x2.psd", psd(5, 2, 4, true));
    save("pic-rgba-3x2.pic", softimagePic(3, 2));
    save("pnm-p6-3x2.ppm", pnm("P6\n3 2\n255\n", 3 * 2 * 3));
    save("pnm-p5-5x1.pgm", pnm("P5\n# grey\n5 1\n255\n", 5));
    save("bmp-palette8-5x3.bmp", bmpPalette8(5, 3));

    // Headers declaring sizes beyond the limits, with next to no pixel data.
    save("png-declares-12000x12000.png", pngFile({12000, 12000, 8, 6, 0}, {}));
    save("png-declares-16384x4096.png", pngFile({16384, 4096, 8, 2, 0}, filteredRows(1, 16)));
    save("psd-declares-30000x30000.psd", psd(30000, 30000, 3, false));
    save("pnm-declares-20000x20000.ppm", pnm("P6\n20000 20000\n255\n", 12));
    save("hdr-declares-16384x8192.hdr", [] {
        Bytes bytes;
        appendText(bytes, "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 8192 +X 16384\n");
        append(bytes, pattern(64));
        return bytes;
    }());
    save("jpeg-declares-16384x16384.jpg", jpegDeclaring(readBack("jpeg-grey-5x3.jpg"), 16384, 16384));
    return 0;
}
