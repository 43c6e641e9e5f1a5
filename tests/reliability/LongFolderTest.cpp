// LongFolderTest.cpp
// The real binaries started in a copy of their files whose folder has a path
// of over 300 characters. Linux runs a program in any folder, and the
// programs find all their files there. Windows runs none in a folder of that
// length (Wine starts it in its Windows folder instead): the program says so,
// naming its folder and the limit, before its files are found missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "AppRun.h"
#include "FolderPathLimit.h"
#include "Paths.h"

namespace {

namespace fs = std::filesystem;

class LongFolder : public ::testing::TestWithParam<std::string> {};

// A folder under the scratch folders whose path has at least `length`
// characters, in names short enough for any file system.
fs::path longFolder(const std::string& name, std::size_t length) {
    fs::path folder = scratchDir(name);
    while (folder.string().size() < length) folder /= std::string(100, 'k');
    fs::create_directories(folder);
    return folder;
}

// The folder as Wine names it: the Unix root is drive Z.
std::string windowsPath(const fs::path& folder) {
    std::string path = "Z:" + folder.string();
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

}  // namespace

TEST_P(LongFolder, IsRunInOrSaysItIsTooLong) {
    const std::string program = GetParam();
    const fs::path root = longFolder("long-folder-" + program, 300) / "kelvara";
    fs::rename(scratchProgramTree("long-folder-tree-" + program), root);
    const fs::path folder = root / program;
    const bool underWine = !windowsProgramsDir().empty();
    std::string binary = programBinary(program);
    if (underWine) {
        // Beside its files, as unpacked from the zip.
        fs::copy_file(binary, folder / fs::path(binary).filename());
        binary = (folder / fs::path(binary).filename()).string();
    }

    XServer server;
    ASSERT_TRUE(server.running());
    AppProcess app(server, binary, folder.string());
    ASSERT_TRUE(app.waitForWindow());
    ASSERT_FALSE(app.waitForStillPicture(60.0).empty());
    app.key("Escape");
    EXPECT_EQ(app.waitForExit(60.0), 0);

    if (!underWine) {
        EXPECT_EQ(app.output(), "") << "every file found";
        return;
    }
    const std::string windowsFolder = windowsPath(folder);
    std::string said;
    for (const std::string& line : folderTooLongLines(windowsFolder, windowsFolder.size())) said += line + "\n";
    ASSERT_FALSE(said.empty());
    EXPECT_NE(app.output().find(said), std::string::npos) << app.output();
}

INSTANTIATE_TEST_SUITE_P(EachProgram, LongFolder, ::testing::ValuesIn(programNames()),
                         [](const auto& info) { return info.param; });
