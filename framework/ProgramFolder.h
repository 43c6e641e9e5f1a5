// ProgramFolder.h
// Whether a program can reach its files from the folder it was started in.
#pragma once

#include <string>
#include <vector>

// The lines that say what keeps the program from its files, none when
// nothing does. Only Windows has something to say: a program whose folder's
// path is too long to run in (see FolderPathLimit.h).
std::vector<std::string> programFolderProblems();
