// MaterialFileGuards.cpp
#include "MaterialFileGuards.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// The statements with which assimp's MTL reader sets a texture of its current
// material, compared as it compares them: as a prefix, ignoring case. It reads
// "refl" too, and drops it.
constexpr std::string_view textureStatements[] = {
    "map_Kd", "map_Ka",  "map_Ks",       "map_disp", "disp",     "map_d",  "map_emissive", "map_Ke",
    "map_bump", "bump", "map_Kn", "norm", "map_ns",       "map_Pr",   "map_Pm", "map_Ps",
};

bool isLineEnd(char c) {
    return c == '\n' || c == '\r' || c == '\f' || c == '\0';
}

bool startsWithIgnoringCase(const std::string& text, size_t at, std::string_view prefix) {
    if (text.size() - at < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

// The text the reader sees. assimp refuses a file under 8 bytes before this;
// it drops a UTF-8 byte order mark and swaps the bytes of a file starting
// with a big-endian UTF-16 one (of even length), converting nothing else.
// What it takes for a UTF-32 mark (00 00 FE FF, or FE FF 00 00 as
// little-endian) it converts reading or writing past the end of the file's
// buffer, so such a file is refused with `fault` set.
std::string asReaderSees(const std::string& bytes, std::string& fault) {
    if (bytes.size() < 8) return bytes;
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return bytes.substr(3);
    if (bytes.compare(0, 4, std::string("\0\0\xFE\xFF", 4)) == 0 || bytes.compare(0, 4, std::string("\xFE\xFF\0\0", 4)) == 0) {
        fault = "it starts with a UTF-32 byte order mark, which assimp converts past the end of the file";
        return bytes;
    }
    std::string text = bytes;
    if (text.compare(0, 2, "\xFE\xFF") == 0 && text.size() % 2 == 0) {
        for (size_t at = 0; at < text.size(); at += 2) std::swap(text[at], text[at + 1]);
    }
    return text;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string onLine(const std::string& text, size_t at, const std::string& what) {
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    return "line " + std::to_string(line) + " " + what + " before any \"newmtl\"" +
           (isBlank(text[0]) ? " (an indented first line is skipped)" : "") +
           ", on which assimp's material reader crashes";
}

void appendUtf8(std::string& text, unsigned long code) {
    const auto byte = [&](unsigned long bits) { text.push_back(static_cast<char>(bits)); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | code >> 6), byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | code >> 12), byte(0x80 | (code >> 6 & 0x3F)), byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | code >> 18), byte(0x80 | (code >> 12 & 0x3F)), byte(0x80 | (code >> 6 & 0x3F)),
            byte(0x80 | (code & 0x3F));
    }
}

// UTF-16 after its two-byte mark, as UTF-8; nothing, with `why` set, when it
// is no valid UTF-16.
std::optional<std::string> utf16AsUtf8(const std::string& bytes, bool littleEndian, std::string& why) {
    if (bytes.size() % 2 != 0) {
        why = "it starts with a UTF-16 byte order mark but holds an odd number of bytes";
        return std::nullopt;
    }
    const auto unitAt = [&](size_t at) -> unsigned long {
        const auto first = static_cast<unsigned char>(bytes[at]), second = static_cast<unsigned char>(bytes[at + 1]);
        return littleEndian ? first | second << 8 : first << 8 | second;
    };
    std::string text;
    for (size_t at = 2; at < bytes.size(); at += 2) {
        unsigned long code = unitAt(at);
        const bool leading = code >= 0xD800 && code < 0xDC00;
        const bool paired = leading && at + 2 < bytes.size() && unitAt(at + 2) >= 0xDC00 && unitAt(at + 2) < 0xE000;
        if ((code >= 0xD800 && code < 0xE000) && !paired) {
            why = "it is UTF-16 with a lone surrogate at byte " + std::to_string(at) + ", which is no text";
            return std::nullopt;
        }
        if (paired) {
            at += 2;
            code = 0x10000 + ((code - 0xD800) << 10) + (unitAt(at) - 0xDC00);
        }
        appendUtf8(text, code);
    }
    return text;
}

}  // namespace

std::optional<std::string> acceptedMaterialText(const std::string& bytes, std::string& why) {
    std::optional<std::string> text = bytes;
    const bool littleEndian = bytes.compare(0, 2, "\xFF\xFE") == 0;
    // FE FF 00 00 is a UTF-32 mark to assimp, and refused as one below.
    const bool bigEndian = bytes.compare(0, 2, "\xFE\xFF") == 0 && bytes.compare(0, 4, std::string("\xFE\xFF\0\0", 4)) != 0;
    if (bytes.compare(0, 4, std::string("\xFF\xFE\0\0", 4)) == 0) {
        why = "it is UTF-32, which is not read: save it as UTF-8 or UTF-16";
        return std::nullopt;
    }
    if (littleEndian || bigEndian) text = utf16AsUtf8(bytes, littleEndian, why);
    if (text) why = mtlReaderFault(*text);
    if (!why.empty()) return std::nullopt;
    return text;
}

std::string mtlReaderFault(const std::string& bytes) {
    std::string fault;
    std::string text = asReaderSees(bytes, fault);
    if (!fault.empty()) return fault;
    text.push_back('\0');  // as assimp ends it
    // The reader dispatches on the first character of each statement: the
    // file's first byte, then the first byte after each line end that is no
    // blank. An indented first line is thus skipped whole, "newmtl" included.
    for (size_t at = 0; at < text.size();) {
        const char first = text[at];
        const char second = at + 1 < text.size() ? text[at + 1] : '\0';
        if ((first == 'n' || first == 'N') && second == 'e') return "";  // any "ne..." names a material
        if (first == 'a') return onLine(text, at, "starts with 'a' (anisotropy)");
        const bool readsTexture = first == 'm' || first == 'b' || first == 'r' ||
                                  (first == 'd' && text.compare(at + 1, 3, "isp") == 0) ||
                                  ((first == 'n' || first == 'N') && second == 'o');
        if (readsTexture) {
            for (std::string_view statement : textureStatements) {
                if (startsWithIgnoringCase(text, at, statement)) {
                    return onLine(text, at, "sets a texture (\"" + text.substr(at, statement.size()) + "\")");
                }
            }
        }
        while (!isLineEnd(text[at])) ++at;
        ++at;
        while (at < text.size() && isBlank(text[at])) ++at;
    }
    return "";
}
