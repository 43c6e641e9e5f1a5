// PathSeparators.cpp (Windows)
#include "PathSeparators.h"

const char* pathSeparators() {
    return "/\\";
}
