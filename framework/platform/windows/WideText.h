// WideText.h (Windows)
// UTF-8, as the programs hold every text and path, to the UTF-16 of Windows' calls, and back.
#pragma once

#include <string>

// Empty for an empty text or one that is no valid UTF-8.
std::wstring wideText(const std::string& text);

// Invalid UTF-16 becomes U+FFFD.
std::string utf8Text(const std::wstring& text);
