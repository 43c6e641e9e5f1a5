// NonRegularFiles.h
// What stands in a file's place without being a regular file, as the
// platform has it, for the tests of reading the programs' input.
#pragma once

#include <string>
#include <vector>

// The null device: "/dev/null", or "NUL" on Windows.
std::string nullDevice();

// Made under dir: a directory, and each other kind of non-regular file the
// platform has (on Linux a named pipe with no writer and an endless device;
// on Windows the null device).
std::vector<std::string> nonRegularFiles(const std::string& dir);
