// ProcessFolders.h (Windows)
// The two folders a Windows program starts with: its executable's and the
// working folder it was started in.
#pragma once

#include <string>

// The executable's folder with its final backslash, however long its path;
// empty when unknown.
std::wstring executableFolder();

std::wstring workingFolder();
