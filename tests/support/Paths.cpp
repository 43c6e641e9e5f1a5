// Paths.cpp
#include "Paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

// Finds the source and build trees and manages the files tests write. Each scratch folder's name
// joins the process id and a counter, and scratchDir records it in one process-wide
// ScratchFolders, whose destructor cleans up at exit. scratchProgramTree builds on scratchDir, and
// saveBytes on writeBytes.
int uniqueNumber() {
    static int counter = 0;
    return ++counter;
}

// The scratch folders this process made. They are removed when it ends with
// every test passed; a failed test's stay for a look at its files and
// pictures, until the next test run clears the whole scratch root.
class ScratchFolders {
public:
    ~ScratchFolders() {
        if (!::testing::UnitTest::GetInstance()->Passed()) return;
        // With an error_code, remove_all reports a file system failure here instead of throwing
        // out of a destructor, which would end the process.
        std::error_code ignored;
        for (const std::filesystem::path& folder : made) std::filesystem::remove_all(folder, ignored);
    }
    void add(const std::filesystem::path& folder) { made.push_back(folder); }

private:
    std::vector<std::filesystem::path> made;
};

ScratchFolders& scratchFolders() {
    // Built on the first call and destroyed at normal process exit, when the test results are
    // known.
    static ScratchFolders folders;
    return folders;
}

}  // namespace

std::string sourceDir() { return KELVARA_SOURCE_DIR; }
std::string binaryDir() { return KELVARA_BINARY_DIR; }

std::string windowsProgramsDir() {
    const char* dir = std::getenv("KELVARA_WINDOWS_PROGRAMS");
    return dir != nullptr ? dir : "";
}

std::string programBinary(const std::string& program) {
    if (!windowsProgramsDir().empty()) return windowsProgramsDir() + "/" + program + "/" + program + ".exe";
    return binaryDir() + "/" + program + "/" + program;
}

std::string scratchDir(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(KELVARA_BINARY_DIR) / "test-scratch" /
                                      (name + "-" + std::to_string(getpid()) + "-" + std::to_string(uniqueNumber()));
    // Process ids come round again, so a folder of this name may be left from an earlier run; the
    // test must start with an empty one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    scratchFolders().add(dir);
    return dir.string();
}

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string writeBytes(const std::string& path, const std::string& bytes) {
    // The unnamed stream closes at the end of this statement, so the bytes are handed over before
    // the path is returned. saveBytes needs that before it renames the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

void saveBytes(const std::string& path, const std::string& bytes) {
    // The temporary file lies beside path, so the rename stays in one folder and replaces the old
    // file in one step.
    const std::string saved = writeBytes(path + ".saving", bytes);
    std::filesystem::rename(saved, path);
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename() != "README.md") files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting gives the same list on every run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string scratchProgramTree(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path source = sourceDir();
    const fs::path root = scratchDir(name);
    // fs::copy does not make missing parent folders, so include must exist before include/shader
    // is copied.
    fs::create_directories(root / "include");
    fs::copy(source / "include" / "shader", root / "include" / "shader", fs::copy_options::recursive);
    fs::copy(source / "model", root / "model", fs::copy_options::recursive);
    // A program reads files from its own folder too, beside its sources:
    // boxview its images, a program from the template its shaders/.
    for (const std::string& program : programNames()) {
        fs::copy(source / program, root / program, fs::copy_options::recursive);
    }
    return root.string();
}

std::vector<std::string> programNames() {
    std::ifstream list(sourceDir() + "/programs.txt");
    std::vector<std::string> names;
    for (std::string line; std::getline(list, line);) {
        // Only lines starting with a lower-case letter are names, and the whole line is taken.
        if (!line.empty() && line[0] >= 'a' && line[0] <= 'z') names.push_back(line);
    }
    return names;
}
