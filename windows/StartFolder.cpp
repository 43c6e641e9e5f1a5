// StartFolder.cpp (Windows)
#include "StartFolder.h"

#include <windows.h>

#include <cstdio>

#include "Console.h"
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

// With its final backslash; empty when unknown.
std::wstring executableFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);  // cut short: a longer path than MAX_PATH
    }
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

std::wstring workingFolder() {
    const DWORD length = GetCurrentDirectoryW(0, nullptr);
    std::wstring path(length, L'\0');
    path.resize(GetCurrentDirectoryW(length, path.data()));
    return path;
}

}  // namespace

bool startInProgramFolder(const std::vector<std::string>& folders) {
    if (allPresent(L"", folders)) return true;
    const std::wstring own = executableFolder();
    if (!own.empty() && allPresent(own, folders) && SetCurrentDirectoryW(own.c_str())) return true;

    keepStandardStreamsOpen();
    std::string message = "Cannot find the program's files: looked for";
    for (const std::string& folder : folders) message += " " + folder;
    const std::wstring ownShown = own.empty() ? own : own.substr(0, own.size() - 1);  // without the final backslash
    message += " in " + utf8Text(workingFolder()) + " and in " + utf8Text(ownShown) +
               ". Keep the folders of the zip together as they are.";
    std::printf("%s\n", message.c_str());
    showFailure(message);
    return false;
}
