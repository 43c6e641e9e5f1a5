// PathSeparators.cpp
#include "PathSeparators.h"

// Gives the desktop's one separator as a string of static lifetime.
const char* pathSeparators() {
    return "/";
}
