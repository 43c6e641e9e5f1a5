// PathSeparators.cpp (Windows)
#include "PathSeparators.h"

#include <cctype>

// Both slashes separate; a path counts as absolute from a leading slash or a drive such as "C:".
const char* pathSeparators() {
    return "/\\";
}

bool isAbsolutePath(const std::string& path) {
    const bool driveLetter = path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
    return driveLetter || (!path.empty() && (path[0] == '/' || path[0] == '\\'));
}
