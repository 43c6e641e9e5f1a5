// RegularFile.h
// Reading the programs' input files: regular files only, of bounded size, so
// that a named pipe, a directory, a device or an endless stream in a file's
// place is a failed read and never blocks or grows memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Whether path names a regular file (following symbolic links). Never opens it.
bool isRegularFile(const char* path);

// The whole content of the regular file at path, or nothing when it is
// missing, unreadable, not a regular file or larger than maxBytes.
std::optional<std::string> readRegularFile(const char* path, std::size_t maxBytes);
