// PathSeparators.h
// How a path of the platform is spelt: the characters that end a folder's
// name, and what makes a path absolute.
#pragma once

#include <string>

// "/" on the desktop; "/\\" on Windows, which takes either.
const char* pathSeparators();

// Whether the path stands on its own rather than relative to a folder: it
// starts with '/' on the desktop; with either separator or a drive letter and
// ':' on Windows.
bool isAbsolutePath(const std::string& path);
