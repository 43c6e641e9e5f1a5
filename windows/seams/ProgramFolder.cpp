// ProgramFolder.cpp (Windows)
// A program whose folder's path is too long for Windows is started in the
// Windows folder instead, and finds none of its files: it says so.
#include "ProgramFolder.h"

#include <windows.h>

#include "FolderPathLimit.h"

namespace {

// The executable's path, however long: GetModuleFileNameW cuts a path off at
// its buffer's size, so the buffer grows until the whole path fits.
std::wstring executablePath() {
    std::wstring path(MAX_PATH, L'\0');
    while (path.size() <= 32768) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) return path.substr(0, length);
        path.resize(path.size() * 2);
    }
    return {};
}

std::wstring currentFolder() {
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(size, L'\0');
    return folder.substr(0, GetCurrentDirectoryW(size, folder.data()));
}

std::string utf8(const std::wstring& wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), narrow.data(), size, nullptr, nullptr);
    return narrow;
}

}  // namespace

std::vector<std::string> programFolderProblems() {
    const std::wstring executable = executablePath();
    const std::size_t end = executable.find_last_of(L"\\/");
    if (end == std::wstring::npos) return {};
    const std::wstring folder = executable.substr(0, end);
    // Started in its own folder after all (a system that allows long paths).
    if (CompareStringOrdinal(folder.c_str(), -1, currentFolder().c_str(), -1, TRUE) == CSTR_EQUAL) return {};
    return folderTooLongLines(utf8(folder), folder.size());
}
