// ImageFileGuards.cpp
#include "ImageFileGuards.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr unsigned char pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t bigEndian32(const unsigned char* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | uint32_t{at[3]};
}

// stb grows its buffer for a PNG's image data by each chunk's declared length
// before it reads the chunk, so a few bytes declaring a chunk of a gigabyte
// make it allocate a gigabyte. A chunk before IEND that runs past the end of
// the file cannot decode anyway.
bool pngChunkRunsPastEnd(const unsigned char* bytes, size_t size) {
    if (!isPng(bytes, size)) return false;
    size_t chunkAt = sizeof pngSignature;
    while (size - chunkAt >= 8) {  // length and type
        if (std::memcmp(bytes + chunkAt + 4, "IEND", 4) == 0) return false;
        const uint32_t length = bigEndian32(bytes + chunkAt);
        if (length > size - chunkAt - 8) return true;
        if (size - chunkAt - 8 - length < 4) return false;  // no room for the CRC: nothing follows
        chunkAt += 12 + size_t{length};                      // length, type, data, CRC
    }
    return false;
}

// stb converts a 16-bit PNM (P5 or P6 with a maximum value above 255) to
// another channel count as if its samples were 8-bit, then narrows the result
// from 16 bits, reading twice the converted buffer's length.
bool pnm16BitConverted(const unsigned char* bytes, size_t size, int desiredChannels) {
    if (size < 2 || bytes[0] != 'P' || (bytes[1] != '5' && bytes[1] != '6')) return false;
    const int fileChannels = bytes[1] == '5' ? 1 : 3;
    return desiredChannels != 0 && desiredChannels != fileChannels &&
           stbi_is_16_bit_from_memory(bytes, static_cast<int>(size)) != 0;
}

// stb mishandles two kinds of JPEG huffman table use. It stores a table (DHT)
// without checking that its sixteen code counts add up to at most 256,
// writing past the end of its arrays of 257 and 256 entries. And it decodes a
// scan with whatever table slots the scan names, defined or not: an undefined
// one holds whatever the heap held, so the picture is garbage or the decoder
// reads far past a table. A baseline scan uses the DC and the AC table of each
// of its components; a progressive one the DC tables when it is a first DC
// scan, the AC table when it is an AC scan, and none when it refines DC.
// The markers are walked as stb walks them: segments skipped by their length,
// entropy-coded data byte by byte (FF 00 and restart markers stand alone),
// bytes past the end reading as 0. Where the walk goes on after stb has given
// up, it can only refuse a file that stb would not decode anyway.
bool jpegHuffmanTablesMisused(const unsigned char* bytes, size_t size) {
    const auto byteAt = [&](size_t at) -> unsigned { return at < size ? bytes[at] : 0; };
    // The start of image marker, after any number of FF fill bytes, as stb takes it.
    size_t at = 0;
    while (at < size && bytes[at] == 0xFF) ++at;
    if (at == 0 || at == size || bytes[at] != 0xD8) return false;
    bool defined[2][4] = {};  // [DC, AC][table]
    bool progressive = false, framed = false;
    for (++at; at < size; ++at) {
        if (bytes[at] != 0xFF) continue;
        while (at < size && bytes[at] == 0xFF) ++at;  // fill bytes
        if (at == size) return false;
        const unsigned marker = bytes[at];
        if (marker == 0xD9) return false;  // end of image
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        const unsigned length = byteAt(at + 1) << 8 | byteAt(at + 2);
        if ((marker == 0xC0 || marker == 0xC1 || marker == 0xC2) && !framed) {  // the frame stb decodes
            progressive = marker == 0xC2;
            framed = true;
        } else if (marker == 0xC4) {
            long left = static_cast<long>(length) - 2;
            size_t table = at + 3;
            while (left > 0 && table < size) {
                const unsigned kind = byteAt(table) >> 4, slot = byteAt(table) & 15;
                if (kind > 1 || slot > 3) return false;  // stb refuses the file here
                defined[kind][slot] = true;
                unsigned codes = 0;
                for (size_t i = 1; i <= 16; ++i) codes += byteAt(table + i);
                if (codes > 256) return true;
                left -= 17 + static_cast<long>(codes);
                table += 17 + codes;
            }
        } else if (marker == 0xDA) {
            const unsigned components = byteAt(at + 3);
            const size_t selection = at + 4 + 2 * size_t{components};  // spectral start, end, approximation
            const bool firstDc = byteAt(selection) == 0 && byteAt(selection + 2) >> 4 == 0;
            const bool usesDc = !progressive || firstDc;
            const bool usesAc = !progressive || byteAt(selection) != 0;
            for (unsigned i = 0; i < components && i < 4; ++i) {
                const unsigned tables = byteAt(at + 5 + 2 * size_t{i});
                if (tables >> 4 > 3 || (tables & 15) > 3) return false;  // stb refuses the file here
                if ((usesDc && !defined[0][tables >> 4]) || (usesAc && !defined[1][tables & 15])) return true;
            }
        }
        at += length;  // to the segment's last byte; the loop steps past it
    }
    return false;
}

// The line starting at `at` as stb reads a header token (at most 1023
// characters), moving `at` past its end of line.
std::string hdrLine(const unsigned char* bytes, size_t size, size_t& at) {
    const size_t start = at;
    while (at < size && bytes[at] != '\n') ++at;
    const std::string line(reinterpret_cast<const char*>(bytes) + start, std::min<size_t>(at - start, 1023));
    if (at < size) ++at;
    return line;
}

// stb reads a run-length scanline of a Radiance HDR image until it is full,
// and a byte past the end reads as 0, a run of no pixels: an image whose
// scanlines run past the end of the file makes it loop forever.
bool hdrScanlinesRunPastEnd(const unsigned char* bytes, size_t size) {
    size_t at = 0;
    const std::string signature = hdrLine(bytes, size, at);
    if (at == 0 || bytes[at - 1] != '\n' || (signature != "#?RADIANCE" && signature != "#?RGBE")) return false;
    while (!hdrLine(bytes, size, at).empty()) continue;  // the header, up to an empty line
    // The resolution line, "-Y height +X width", parsed as stb parses it.
    const std::string resolution = hdrLine(bytes, size, at);
    if (resolution.compare(0, 3, "-Y ") != 0) return false;
    char* end = nullptr;
    const long height = std::strtol(resolution.c_str() + 3, &end, 10);
    while (*end == ' ') ++end;
    if (std::strncmp(end, "+X ", 3) != 0) return false;
    const long width = std::strtol(end + 3, nullptr, 10);
    if (width < 8 || width >= 32768) return false;  // stored flat, which stb reads to the end and stops

    for (long row = 0; row < height; ++row) {
        const auto byteAt = [&](size_t i) -> unsigned { return i < size ? bytes[i] : 0; };
        // A scanline that does not start as a run-length one makes stb read the rest flat.
        if (byteAt(at) != 2 || byteAt(at + 1) != 2 || (byteAt(at + 2) & 0x80) != 0) return false;
        if (static_cast<long>(byteAt(at + 2) << 8 | byteAt(at + 3)) != width) return false;  // refused by stb
        at += 4;
        for (int component = 0; component < 4; ++component) {
            for (long filled = 0; filled < width;) {
                if (at >= size) return true;
                const unsigned count = bytes[at++];
                const long pixels = count > 128 ? count - 128 : count;
                if (pixels > width - filled) return false;  // refused by stb
                at += count > 128 ? 1 : count;             // the run's value, or the pixels
                filled += pixels;
            }
        }
    }
    return false;
}

}  // namespace

bool stbMishandles(const unsigned char* bytes, size_t size, int desiredChannels) {
    return pngChunkRunsPastEnd(bytes, size) || pnm16BitConverted(bytes, size, desiredChannels) ||
           jpegHuffmanTablesMisused(bytes, size) || hdrScanlinesRunPastEnd(bytes, size);
}

bool isPng(const unsigned char* bytes, size_t size) {
    return size >= sizeof pngSignature && std::memcmp(bytes, pngSignature, sizeof pngSignature) == 0;
}

bool isSoftimagePic(const unsigned char* bytes, size_t size) {
    // stb's test: the magic number, then "PICT" after 84 bytes of version and comment.
    constexpr unsigned char picMagic[] = {0x53, 0x80, 0xF6, 0x34};
    return size >= 92 && std::memcmp(bytes, picMagic, 4) == 0 && std::memcmp(bytes + 88, "PICT", 4) == 0;
}
