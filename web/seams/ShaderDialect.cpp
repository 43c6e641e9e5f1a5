// ShaderDialect.cpp, web build
// WebGL2 compiles GLSL ES 3.00, which differs from GLSL 3.30 core in its
// version line and in needing a default float precision in fragment shaders.
#include "ShaderDialect.h"

std::string toContextGlsl(const std::string& source) {
    const std::string desktopVersion = "#version 330 core";
    if (source.compare(0, desktopVersion.size(), desktopVersion) != 0) return source;
    const size_t firstLineEnd = source.find('\n');
    const std::string rest = firstLineEnd == std::string::npos ? "" : source.substr(firstLineEnd + 1);
    // "#line 2": the file's second line keeps its number in compile errors.
    return "#version 300 es\nprecision highp float;\n#line 2\n" + rest;
}
