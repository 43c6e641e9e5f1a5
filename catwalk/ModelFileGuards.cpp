// ModelFileGuards.cpp
#include "ModelFileGuards.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Whether a '\' at `at` joins the next line: only blanks follow it before '\n'.
bool joinsNextLine(const std::string& text, size_t at) {
    for (++at; at < text.size() && text[at] != '\n'; ++at) {
        if (!isBlank(text[at])) return false;
    }
    return true;
}

}  // namespace

std::string objTriangulationFault(const std::string& bytes) {
    unsigned long long work = 0;
    size_t line = 1;
    for (size_t at = 0; at < bytes.size();) {
        const size_t firstLine = line;
        while (at < bytes.size() && isBlank(bytes[at])) ++at;
        const bool face = at < bytes.size() && bytes[at] == 'f';
        // Words on the line, joined lines included; for a face, the statement and its vertices.
        unsigned long long words = 0;
        bool inWord = false;
        for (; at < bytes.size() && bytes[at] != '\n'; ++at) {
            if (bytes[at] == '\\' && joinsNextLine(bytes, at)) {
                while (bytes[at] != '\n') ++at;
                ++line;
                inWord = false;
            } else if (isBlank(bytes[at])) {
                inWord = false;
            } else if (!inWord) {
                inWord = true;
                ++words;
            }
        }
        ++at;
        ++line;
        if (!face || words < 1) continue;
        const unsigned long long vertices = words - 1;
        if (vertices > maxFaceVertices) {
            return "line " + std::to_string(firstLine) + " holds a face of " + std::to_string(vertices) +
                   " vertices, more than the " + std::to_string(maxFaceVertices) +
                   " that assimp triangulates in reasonable time";
        }
        if (vertices > 4) work += vertices * vertices;
        if (work > maxTriangulationWork) {
            return "its faces of more than four vertices, up to line " + std::to_string(firstLine) +
                   ", would take assimp too long to triangulate: their vertex counts squared add up to more than " +
                   std::to_string(maxTriangulationWork);
        }
    }
    return "";
}
