// ShaderDialect.h
// The shader files are written for desktop OpenGL 3.3 ("#version 330 core").
#pragma once

#include <string>

// A shader file's source as this build's GL compiles it. The desktop build
// takes it unchanged; the web build turns its version line into GLSL ES 3.00
// with a default float precision, keeping the line numbers of the rest.
std::string toContextGlsl(const std::string& source);
