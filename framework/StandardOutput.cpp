// StandardOutput.cpp
#include "StandardOutput.h"

#include <cstdio>

// Writes each piece by its length, so it needs no terminating null.
void printLine(std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces) std::fwrite(piece.data(), 1, piece.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
