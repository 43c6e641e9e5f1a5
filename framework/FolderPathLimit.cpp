// FolderPathLimit.cpp
#include "FolderPathLimit.h"

// Adds two to the folder's length and compares it with the limit, returning either nothing or
// three lines: the reason with its numbers, the folder, and the remedy. A length of 258 passes;
// 259 does not.
std::vector<std::string> folderTooLongLines(const std::string& folder, std::size_t length) {
    // The final backslash and the ending null.
    if (length + 2 <= folderPathLimit) return {};
    return {"This program's folder has a path of " + std::to_string(length) +
                " characters, too long for Windows to run a program in (at most " +
                std::to_string(folderPathLimit) + " with a final backslash and an ending null):",
            folder,
            "so the program cannot find its files there. Unpack the zip into a folder with a shorter path, such "
            "as C:\\Kelvara."};
}
