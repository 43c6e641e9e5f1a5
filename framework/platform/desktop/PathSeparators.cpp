// PathSeparators.cpp
#include "PathSeparators.h"

// Paths here use the slash alone, and an empty path is not absolute.
const char* pathSeparators() {
    return "/";
}

bool isAbsolutePath(const std::string& path) {
    return !path.empty() && path[0] == '/';
}
