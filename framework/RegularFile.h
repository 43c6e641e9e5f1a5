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

// The size in bytes of the regular file at path, or nothing when path names
// no regular file. Never opens it.
std::optional<unsigned long long> regularFileSize(const char* path);

// What tells one file from another, however a path spells it: the device (or
// volume) and the file's number on it.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long file = 0;

    bool operator==(const FileIdentity& other) const { return device == other.device && file == other.file; }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

// The identity of the regular file at path, or nothing when path names no
// regular file.
std::optional<FileIdentity> regularFileIdentity(const char* path);

// The whole content of the regular file at path, or nothing when it is
// missing, unreadable, not a regular file or larger than maxBytes.
std::optional<std::string> readRegularFile(const char* path, std::size_t maxBytes);
