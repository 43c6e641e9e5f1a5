// StartFolder.cpp (Windows)
#include "StartFolder.h"

#include <windows.h>

#include <cstdio>

#include "Console.h"
#include "ProcessFolders.h"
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
