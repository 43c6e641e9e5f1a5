// LongFolderTest.cpp
// The real binaries started in a copy of their files whose folder has a path
// of over 300 characters. Linux runs a program in any folder, and the
// programs find all their files there. Windows starts none in a folder of that
// length (Wine starts it in its Windows folder instead); the programs then
// change to their own folder before reading anything, and find every file
// there too. Where Windows refuses that change they say why, in the lines
// FolderPathLimit makes (tested on their own).
#include <gtest/gtest.h>

#include <filesystem>

#include "AppRun.h"
#include "Paths.h"
#include "StillPicture.h"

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

}  // namespace

TEST_P(LongFolder, FindsEveryFileThere) {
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
    // Its files are read before its first frame, which may move on at once.
    ASSERT_TRUE(hasBeenDrawn(app.waitForPicture([](const Image&) { return true; }))) << "nothing was drawn";
    app.key("Escape");
    EXPECT_EQ(app.waitForExit(60.0), 0);

    EXPECT_EQ(app.output(), "") << "every file found";
}

INSTANTIATE_TEST_SUITE_P(EachProgram, LongFolder, ::testing::ValuesIn(programNames()),
                         [](const auto& info) { return info.param; });
