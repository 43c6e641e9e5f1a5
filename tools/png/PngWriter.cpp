// PngWriter.cpp
// A PNG is a signature and chunks (IHDR, IDAT, IEND). IDAT holds the rows,
// each prefixed by a filter byte (0 none, 1 sub, 2 up, 3 average, 4 Paeth),
// deflated by zlib. Filtering turns smooth pixels into small numbers that
// deflate well; which filter wins depends on the picture, so several
// choices are tried.
#include "PngWriter.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <fstream>

namespace {

using Bytes = std::vector<std::uint8_t>;

int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// One row filtered with `filter`, its filter byte first. `above` is the
// previous row, or null for the first.
Bytes filterRow(int filter, const std::uint8_t* row, const std::uint8_t* above, int rowBytes, int pixelBytes) {
    Bytes out(rowBytes + 1);
    out[0] = static_cast<std::uint8_t>(filter);
    for (int i = 0; i < rowBytes; ++i) {
        const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
        const int up = above ? above[i] : 0;
        const int upLeft = above && i >= pixelBytes ? above[i - pixelBytes] : 0;
        int predicted = 0;
        switch (filter) {
            case 1: predicted = left; break;
            case 2: predicted = up; break;
            case 3: predicted = (left + up) / 2; break;
            case 4: predicted = paeth(left, up, upLeft); break;
            default: break;
        }
        out[i + 1] = static_cast<std::uint8_t>(row[i] - predicted);
    }
    return out;
}

// The usual heuristic for choosing a row's filter: the smallest sum of the
// filtered bytes read as signed values.
long signedSum(const Bytes& filtered) {
    long sum = 0;
    for (std::size_t i = 1; i < filtered.size(); ++i) sum += std::abs(static_cast<std::int8_t>(filtered[i]));
    return sum;
}

// filter 0 to 4 for every row, or -1 for each row's own best by signedSum.
Bytes filterImage(int filterChoice, int width, int height, int channels, const std::uint8_t* pixels) {
    const int rowBytes = width * channels;
    Bytes out;
    out.reserve(static_cast<std::size_t>(rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * rowBytes;
        const std::uint8_t* above = y > 0 ? row - rowBytes : nullptr;
        Bytes best = filterRow(filterChoice < 0 ? 0 : filterChoice, row, above, rowBytes, channels);
        for (int f = 1; filterChoice < 0 && f <= 4; ++f) {
            Bytes candidate = filterRow(f, row, above, rowBytes, channels);
            if (signedSum(candidate) < signedSum(best)) best = std::move(candidate);
        }
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

Bytes deflateBytes(const Bytes& data, int strategy) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, strategy);
    Bytes out(deflateBound(&stream, data.size()));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

void putBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putChunk(Bytes& out, const char* type, const Bytes& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

} // namespace

std::vector<std::uint8_t> encodePng(int width, int height, int channels, const std::uint8_t* pixels) {
    Bytes smallest;
    for (int filterChoice = -1; filterChoice <= 4; ++filterChoice) {
        const Bytes filtered = filterImage(filterChoice, width, height, channels, pixels);
        for (int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED}) {
            Bytes packed = deflateBytes(filtered, strategy);
            if (smallest.empty() || packed.size() < smallest.size()) smallest = std::move(packed);
        }
    }

    constexpr std::array<std::uint8_t, 4> colourTypes{0, 4, 2, 6};  // grey, grey+alpha, RGB, RGBA
    Bytes header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, colourTypes[channels - 1], 0, 0, 0});  // 8 bits, deflate, adaptive filters, no interlace

    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", smallest);
    putChunk(png, "IEND", {});
    return png;
}

bool writePngFile(const std::string& path, int width, int height, int channels, const std::uint8_t* pixels) {
    const Bytes png = encodePng(width, height, channels, pixels);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file.flush());
}
