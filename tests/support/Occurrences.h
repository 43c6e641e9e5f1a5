// Occurrences.h
// Counting a report in a program's output.
#pragma once

#include <string>

// How many times part occurs in text, overlapping ones included.
inline int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}
