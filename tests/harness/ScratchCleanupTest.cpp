// ScratchCleanupTest.cpp
// A test process removes its scratch folders when every test in it passed,
// and keeps them, with what a failed test wrote, when one failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "Paths.h"

namespace fs = std::filesystem;

namespace {

// Runs the probe to its end; its process id, which names its scratch folders.
pid_t runProbe(bool fails) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (fails) setenv("KELVARA_PROBE_FAILS", "1", 1);
        const std::string probe = binaryDir() + "/tests/harness/scratch_probe";
        execl(probe.c_str(), probe.c_str(), "--gtest_brief=1", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), fails ? 1 : 0);
    return pid;
}

// The scratch folders a process made.
std::vector<fs::path> scratchFoldersOf(pid_t pid) {
    std::vector<fs::path> folders;
    const std::string mark = "-" + std::to_string(pid) + "-";
    for (const auto& entry : fs::directory_iterator(fs::path(binaryDir()) / "test-scratch")) {
        if (entry.path().filename().string().find(mark) != std::string::npos) folders.push_back(entry.path());
    }
    return folders;
}

}  // namespace

TEST(ScratchCleanup, APassingRunLeavesNothingAndAFailedOneKeepsItsFiles) {
    EXPECT_TRUE(scratchFoldersOf(runProbe(false)).empty());

    const std::vector<fs::path> kept = scratchFoldersOf(runProbe(true));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(fs::exists(kept[0] / "picture.png"));
    fs::remove_all(kept[0]);
}
