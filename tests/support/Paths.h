// Paths.h
// Where the tests find the repository and the build tree, and fresh scratch
// folders for the files one test writes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The repository's root, where the programs' working directories lie.
std::string sourceDir();
// The build tree, where the binaries lie.
std::string binaryDir();
// Set in the environment by the Windows build's tests: the tree whose .exe
// files the program tests run under Wine instead of the Linux binaries
// (KELVARA_WINDOWS_PROGRAMS). Empty when unset.
std::string windowsProgramsDir();
// A program's binary in the build tree ("boxview" or "catwalk"), or its .exe
// in windowsProgramsDir().
std::string programBinary(const std::string& program);
// A fresh empty directory under the build tree for one test's files, removed
// when the test process ends with every test passed.
std::string scratchDir(const std::string& name);
// A file's bytes, as they are (empty when it cannot be read).
std::string readBytes(const std::filesystem::path& file);
// Writes bytes as the whole of the file and returns its path.
std::string writeBytes(const std::string& path, const std::string& bytes);
// Saves bytes as an editor does: into a new file renamed over path, so that a
// program reading path meanwhile finds the old content or the new, never a part.
void saveBytes(const std::string& path, const std::string& bytes);
// The regular files of a folder (none if it does not exist), sorted, without its README.md.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder);
// A fresh copy of everything the programs read (shaders, images, models),
// laid out as in the repository, so that a test can remove or spoil single
// files. Returns its root; each program runs from its folder there.
std::string scratchProgramTree(const std::string& name);
// The programs, in the order of programs.txt.
std::vector<std::string> programNames();
