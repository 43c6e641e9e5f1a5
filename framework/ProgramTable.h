// ProgramTable.h
// Every program of programs.txt, for the tools that run or describe any of
// them. CMake writes the table (kelvara_link_program_table in
// cmake/Programs.cmake) and links each program's libraries.
#pragma once

#include <string>
#include <vector>

#include "ProgramEntry.h"

// In the order of programs.txt.
const std::vector<const ProgramEntry*>& allPrograms();

// The program of that name, or null.
const ProgramEntry* findProgram(const std::string& name);
