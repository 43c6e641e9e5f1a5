// WideText.cpp (Windows)
#include "WideText.h"

#include <windows.h>

// Converts between UTF-8 and UTF-16 in two calls each way: the first, given no buffer, returns the
// length, and the second fills a string of that size.
std::wstring wideText(const std::string& text) {
    // An explicit size keeps the terminator out of the length: the two bytes of "é" give 1.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string utf8Text(const std::wstring& text) {
    // Here the length counts bytes, so the one unit of "é" gives 2.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    if (length <= 0) return {};
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr, nullptr);
    return narrow;
}
