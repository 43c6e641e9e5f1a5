// InstalledProgramTest.cpp
// The programs as a user gets them from `cmake --install` or the Debian
// package: each launcher started from "/", on the capture tool's clock
// (preloaded), draws its program's first frame as the reference has it and
// ends with Esc; each desktop entry validates and names an installed launcher
// and icon; the licence and notices are there.
// The tests look at the system under KELVARA_INSTALLED_ROOT when it is set
// ("/" where the package is installed), else at a fresh `cmake --install` of
// this build into a scratch folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "FirstFrame.h"
#include "Image.h"
#include "Paths.h"

namespace {

std::string quoted(const std::string& text) { return "'" + text + "'"; }

// Runs a shell command with its standard output and error in output; its exit status.
int runCommand(const std::string& command, std::string& output) {
    const std::string log = scratchDir("command") + "/output.txt";
    const int status = std::system((command + " >" + quoted(log) + " 2>&1").c_str());
    output = readBytes(log);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The folder the install's prefix /usr lies under; empty, with a failure
// recorded, when the install fails.
std::string installedRoot() {
    const char* given = std::getenv("KELVARA_INSTALLED_ROOT");
    if (given != nullptr && *given != '\0') return std::string(given) == "/" ? "" : given;
    const std::string root = scratchDir("installed");
    std::string output;
    const int status = runCommand("DESTDIR=" + quoted(root) + " " + quoted(KELVARA_CMAKE_COMMAND) + " --install " +
                                      quoted(binaryDir()) + " --prefix /usr",
                                  output);
    EXPECT_EQ(status, 0) << output;
    return status == 0 ? root : "";
}

// The value of a key of a desktop entry's main group; empty when it has none.
std::string desktopEntryValue(const std::string& entry, const std::string& key) {
    std::ifstream file(entry);
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    return "";
}

bool isExecutableFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & S_IXOTH) != 0;
}

class InstalledLauncher : public ::testing::TestWithParam<FirstFrameCase> {};
class InstalledDesktopEntry : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(InstalledLauncher, StartedFromTheRootDrawsTheFirstFrame) {
    const FirstFrameCase& c = GetParam();
    const std::string root = installedRoot();
    ASSERT_FALSE(::testing::Test::HasFailure());
    expectFirstFrameThenQuietExit(c, root + "/usr/bin/kelvara-" + c.program, "/", onTheFixedClock());
}

INSTANTIATE_TEST_SUITE_P(EachProgram, InstalledLauncher, ::testing::ValuesIn(firstFrameCases()),
                         [](const auto& info) { return info.param.program; });

TEST_P(InstalledDesktopEntry, ValidatesAndNamesTheLauncherAndItsIcon) {
    const std::string launcher = "kelvara-" + GetParam();
    const std::string root = installedRoot();
    ASSERT_FALSE(::testing::Test::HasFailure());
    const std::string entry = root + "/usr/share/applications/" + launcher + ".desktop";

    std::string output;
    EXPECT_EQ(runCommand("desktop-file-validate " + quoted(entry), output), 0) << output;
    EXPECT_EQ(output, "");

    EXPECT_EQ(desktopEntryValue(entry, "Exec"), launcher);
    EXPECT_TRUE(isExecutableFile(root + "/usr/bin/" + launcher));
    EXPECT_EQ(desktopEntryValue(entry, "Icon"), launcher);
    const Image icon = loadImage(root + "/usr/share/icons/hicolor/128x128/apps/" + launcher + ".png");
    EXPECT_EQ(icon.width, 128);
    EXPECT_EQ(icon.height, 128);
}

INSTANTIATE_TEST_SUITE_P(EachProgram, InstalledDesktopEntry, ::testing::ValuesIn(programNames()),
                         [](const auto& info) { return info.param; });

TEST(InstalledDocuments, AreTheLicenceAndTheNotices) {
    const std::string root = installedRoot();
    ASSERT_FALSE(::testing::Test::HasFailure());
    for (const char* document : {"LICENSE", "THIRD-PARTY-NOTICES.txt"}) {
        const std::string installed = readBytes(root + "/usr/share/doc/kelvara/" + document);
        EXPECT_FALSE(installed.empty()) << document;
        EXPECT_EQ(installed, readBytes(sourceDir() + "/" + document)) << document;
    }
}
