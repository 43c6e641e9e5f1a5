// StartFolder.h (Windows)
// A program started from another folder (a shortcut's "Start in", a terminal,
// "Run" from inside a zip) reads its files from the folder of its .exe.
#pragma once

#include <string>
#include <vector>

// folders: what the program reads lies in them, relative to its own folder.
// When the working folder lacks one of them and the .exe's folder has them
// all, changes to the .exe's folder. When neither has them, says on standard
// output (and in a message box, where that reaches nobody) where it looked.
// False then; the program goes on and reports each file it cannot read.
bool startInProgramFolder(const std::vector<std::string>& folders);
