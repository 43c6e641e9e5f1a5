// ProgramFolder.cpp (Windows)
// A program whose folder's path is too long for Windows is started in the
// Windows folder instead, and finds none of its files: it says so.
#include "ProgramFolder.h"

#include <windows.h>

#include "FolderPathLimit.h"
#include "ProcessFolders.h"
#include "WideText.h"

// GetModuleFileNameW cuts a path off at its buffer's size, so the buffer
// grows until the whole path fits.
std::wstring executableFolder() {
    std::wstring path(MAX_PATH, L'\0');
    while (path.size() <= 32768) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path.substr(0, path.find_last_of(L"\\/") + 1);
        }
        path.resize(path.size() * 2);
    }
    return {};
}

std::wstring workingFolder() {
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(size, L'\0');
    folder.resize(GetCurrentDirectoryW(size, folder.data()));
    return folder;
}

std::vector<std::string> programFolderProblems() {
    const std::wstring own = executableFolder();
    if (own.empty()) return {};
    const std::wstring folder = own.substr(0, own.size() - 1);  // without the final backslash
    // Started in its own folder after all (a system that allows long paths).
    if (CompareStringOrdinal(folder.c_str(), -1, workingFolder().c_str(), -1, TRUE) == CSTR_EQUAL) return {};
    return folderTooLongLines(utf8Text(folder), folder.size());
}
