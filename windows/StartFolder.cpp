// StartFolder.cpp (Windows)
#include "StartFolder.h"

#include <windows.h>

#include <cstdio>

#include "Console.h"
#include "FolderPathLimit.h"
#include "StandardStreams.h"
#include "WideText.h"

namespace {

bool allPresent(const std::wstring& base, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        const DWORD attributes = GetFileAttributesW((base + wideText(folder)).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
    }
    return true;
}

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

}  // namespace

bool startInProgramFolder(const std::vector<std::string>& folders) {
    if (allPresent(L"", folders)) return true;
    const std::wstring own = executableFolder();
    if (!own.empty() && allPresent(own, folders) && SetCurrentDirectoryW(own.c_str())) return true;

    keepStandardStreamsOpen();
    const std::wstring ownShown = own.empty() ? own : own.substr(0, own.size() - 1);  // without the final backslash
    // Windows starts no program in a folder whose path is too long, nor lets
    // one change to it: say so before the files are found missing.
    std::string message;
    for (const std::string& line : folderTooLongLines(utf8Text(ownShown), ownShown.size())) message += line + "\n";
    message += "Cannot find the program's files: looked for";
    for (const std::string& folder : folders) message += " " + folder;
    message += " in " + utf8Text(workingFolder()) + " and in " + utf8Text(ownShown) +
               ". Keep the folders of the zip together as they are.";
    std::printf("%s\n", message.c_str());
    showFailure(message);
    return false;
}
