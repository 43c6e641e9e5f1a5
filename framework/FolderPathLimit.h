// FolderPathLimit.h
// Windows runs a program in a folder only when the folder's path, with a
// final backslash and an ending null, fits in 260 characters (MAX_PATH). A
// program in a longer one is started in the Windows folder instead, where
// none of its files are.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

constexpr std::size_t folderPathLimit = 260;

// The lines that say a program's folder is too long to run in, naming it
// (UTF-8) and the limit; none when its length (in UTF-16 characters, as
// Windows counts) is within the limit.
std::vector<std::string> folderTooLongLines(const std::string& folder, std::size_t length);
