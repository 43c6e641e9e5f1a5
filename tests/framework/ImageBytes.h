// ImageBytes.h
// Image files written byte by byte for the decoding tests: a tiny progressive
// JPEG put together from its markers.
#pragma once

#include <string>

using namespace std::string_literals;  // keeps the NULs inside byte strings

// An 8 x 8 grey progressive JPEG of mid grey: a first DC scan with only its
// DC table defined, an AC scan after the AC table's DHT, and a DC refinement
// scan naming a DC table nobody defined, which it does not use.
inline const std::string dcTable = "\xFF\xC4\x00\x14\x00\x01"s + std::string(15, '\0') + "\x00"s;
inline const std::string acTable = "\xFF\xC4\x00\x14\x10\x01"s + std::string(15, '\0') + "\x00"s;
inline const std::string dcScan = "\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x00\x7F"s;
inline const std::string acScan = "\xFF\xDA\x00\x08\x01\x01\x00\x01\x3F\x00\x7F"s;
inline const std::string dcRefinement = "\xFF\xDA\x00\x08\x01\x01\x30\x00\x00\x10\x7F"s;
inline std::string progressiveJpeg(const std::string& scans) {
    const std::string quantisation = "\xFF\xDB\x00\x43\x00"s + std::string(64, '\x01');
    const std::string frame = "\xFF\xC2\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00"s;
    return "\xFF\xD8"s + quantisation + frame + scans + "\xFF\xD9";
}
