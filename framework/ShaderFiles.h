// ShaderFiles.h
// How the running program follows its shader files. Desktop and Windows stat
// the file; the web build reads the page's copy, which its Shaders panel edits.
#pragma once

#include <string>
#include <vector>

// What tells one version of a file from the next: it differs once the file is
// written. Empty when the file cannot be found.
std::string fileStamp(const std::string& path);

// The shader files the program reads, once, after its scene is set up: the web
// build lists them in its page's Shaders panel; elsewhere nothing happens.
void showShaderFiles(const std::vector<std::string>& paths);

// Before and after changed files are built again, whether or not they
// compile: the web build's panel shows what was printed in between, the
// messages of that build.
void shaderRebuildStarts();
void shaderRebuildEnds();
