// FolderPathLimitTest.cpp
// Which folder paths Windows cannot run a program in, and what is said then.
#include <gtest/gtest.h>

#include "FolderPathLimit.h"

// An empty result means the folder fits. The border lies two characters past the path itself: 258
// + 2 = 260 still fits, 259 + 2 = 261 does not.
TEST(FolderPathLimit, AFolderFitsWithItsFinalBackslashAndEndingNull) {
    const struct {
        std::size_t length;
        bool tooLong;
    } cases[] = {{3, false}, {258, false}, {259, true}, {260, true}, {1000, true}};
    for (const auto& c : cases) {
        // The length is an argument of its own, so one short text serves for lengths up to 1000.
        EXPECT_EQ(folderTooLongLines("C:\\folder", c.length).empty(), !c.tooLong) << c.length;
    }
}

TEST(FolderPathLimit, NamesTheFolderItsLengthAndTheLimit) {
    // 12 characters before the run, 290 in it and 8 after it make the 310 that the first line must
    // report.
    const std::string folder = "C:\\Users\\me\\" + std::string(290, 'k') + "\\boxview";
    const std::vector<std::string> lines = folderTooLongLines(folder, folder.size());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "This program's folder has a path of 310 characters, too long for Windows to run a program in "
              "(at most 260 with a final backslash and an ending null):");
    EXPECT_EQ(lines[1], folder);
    EXPECT_EQ(lines[2], "so the program cannot find its files there. Unpack the zip into a folder with a shorter "
                        "path, such as C:\\Kelvara.");
}
