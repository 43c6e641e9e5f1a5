// ProgramFolder.cpp
#include "ProgramFolder.h"

// Linux runs a program in a folder of any path length.
std::vector<std::string> programFolderProblems() { return {}; }
