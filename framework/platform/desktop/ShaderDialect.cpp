// ShaderDialect.cpp
// Desktop OpenGL compiles the files as they are written.
#include "ShaderDialect.h"

std::string toContextGlsl(const std::string& source) {
    return source;
}
