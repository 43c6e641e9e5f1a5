// ShaderDialect.cpp, web build
// WebGL2 compiles GLSL ES 3.00, which differs from GLSL 3.30 core in its
// version line and in needing a default float precision in fragment shaders.
#include "ShaderDialect.h"

#include <cstring>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// GLSL ends a line at CR, LF or CR LF; WebGL's compiler is given LF only, so
// that every line end counts once, as it does on the desktop.
std::string withLineFeeds(const std::string& source) {
    std::string lines;
    lines.reserve(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] != '\r') {
            lines += source[i];
        } else {
            lines += '\n';
            if (i + 1 < source.size() && source[i + 1] == '\n') ++i;
        }
    }
    return lines;
}

// Where the first token after white space and comments starts (the only
// things GLSL allows before the version directive), or npos inside an
// unterminated comment.
size_t firstToken(const std::string& source) {
    size_t at = 0;
    while (at < source.size()) {
        if (isBlank(source[at]) || source[at] == '\n') {
            ++at;
        } else if (source.compare(at, 2, "//") == 0) {
            at = source.find('\n', at);
        } else if (source.compare(at, 2, "/*") == 0) {
            at = source.find("*/", at + 2);
            if (at != std::string::npos) at += 2;
        } else {
            return at;
        }
    }
    return std::string::npos;
}

// Skips blanks on the line from at; true when the word follows and ends there.
bool skipWord(const std::string& source, size_t& at, const char* word) {
    size_t end = at;
    while (end < source.size() && isBlank(source[end])) ++end;
    const size_t length = std::strlen(word);
    if (source.compare(end, length, word) != 0) return false;
    end += length;
    if (end < source.size() && !isBlank(source[end]) && source[end] != '\n' && source[end] != '/') return false;
    at = end;
    return true;
}

}  // namespace

std::string toContextGlsl(const std::string& source) {
    std::string lines = withLineFeeds(source);
    // "# version 330", with or without "core": a directive may have blanks
    // after its '#', and may be followed by a comment on its line.
    const size_t directive = firstToken(lines);
    if (directive == std::string::npos || lines[directive] != '#') return source;
    size_t end = directive + 1;
    if (!skipWord(lines, end, "version") || !skipWord(lines, end, "330")) return source;
    skipWord(lines, end, "core");
    // The directive is cut out of its line, and the lines before it (comments,
    // blank lines) stay where they are: "#line 1" gives the file's first line
    // its own number again, so that compile errors name the file's lines.
    lines.erase(directive, end - directive);
    return "#version 300 es\nprecision highp float;\n#line 1\n" + lines;
}
