// SideBySideTest.cpp
// tools/golden/side-by-side.sh in a scratch repository: each reference that
// differs from its committed version comes out beside it in one picture,
// committed on the left; new references alone; unchanged ones not at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Image.h"
#include "Paths.h"

namespace fs = std::filesystem;

namespace {

// The result is std::system's raw status: 0 only when the shell command ended with exit code 0,
// otherwise not the exit code itself.
int run(const std::string& command) { return std::system(command.c_str()); }

}  // namespace

TEST(GoldenSideBySide, ShowsEachChangedReferenceBesideTheCommittedOne) {
    const fs::path repo = scratchDir("side-by-side");
    fs::create_directories(repo / "tools/golden");
    // The copy keeps its relative place in the scratch repository. The command below neither
    // changes directory nor names that repository, so the script's own path and the output path
    // are all that point to it.
    fs::copy_file(sourceDir() + "/tools/golden/side-by-side.sh", repo / "tools/golden/side-by-side.sh");
    const fs::path references = repo / "tests/golden/references";
    fs::create_directories(references);
    const Image red = solidImage(6, 4, {200, 0, 0});
    const Image blue = solidImage(6, 4, {0, 0, 200});
    saveImage(red, (references / "changed.png").string());
    saveImage(red, (references / "same.png").string());
    // The identity is given with -c so that the commit works on a machine where git has no user
    // configured.
    const std::string git = "git -C " + repo.string() + " -c user.name=test -c user.email=test@localhost ";
    // Commits both red pictures. changed.png is overwritten afterwards and same.png is not, while
    // added.png stays unknown to git.
    ASSERT_EQ(run(git + "init -q && " + git + "add -A && " + git + "commit -q -m references"), 0);

    saveImage(blue, (references / "changed.png").string());
    saveImage(blue, (references / "added.png").string());
    const fs::path out = repo / "out";
    ASSERT_EQ(run(repo.string() + "/tools/golden/side-by-side.sh " + out.string() + " >/dev/null"), 0);

    // The whole list is compared, so a picture for same.png would fail here too.
    EXPECT_EQ(filesIn(out), (std::vector<fs::path>{out / "added.png", out / "changed.png"}));
    const Image pair = loadImage((out / "changed.png").string());
    // Columns 0 to 5 hold the committed picture, 6 to 13 the bar and 14 to 19 the new one; the
    // loop samples columns 0, 10 and 19.
    ASSERT_EQ(pair.width, 6 + 8 + 6);
    ASSERT_EQ(pair.height, 4);
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(pair.at(0, y), red.at(0, 0)) << "committed on the left";
        EXPECT_EQ(pair.at(10, y), (std::array<int, 3>{255, 255, 255})) << "a bar between";
        EXPECT_EQ(pair.at(19, y), blue.at(0, 0)) << "new on the right";
    }
    EXPECT_EQ(compareImages(loadImage((out / "added.png").string()), blue, 0).differingPixels, 0);
}
