// BenchmarkFailureTest.cpp
// A benchmark that cannot open its window or GL context says so and exits
// non-zero; it never prints figures or ratios as if it had measured something.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Paths.h"

namespace {

struct ProcessResult {
    std::string output;  // standard output and standard error
    int exitCode;
};

// Runs the command in the working directory with no X display.
ProcessResult runWithoutDisplay(const std::string& workingDirectory, const std::string& command) {
    const std::string line = "cd '" + workingDirectory + "' && env -u DISPLAY " + command + " 2>&1";
    ProcessResult run{"", -1};
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct Case {
    const char* workingDirectory;  // under the source tree
    const char* command;           // under the build tree's bench/
    const char* says;
};

}  // namespace

TEST(BenchmarkFailure, NoWindowMeansANonZeroExitAndNoFigures) {
    const Case cases[] = {
        {"boxview", "boxview/crate_frame_benchmark 10 1", "failed to start"},
        {"catwalk", "cat/cat_benchmark 10 1", "failed to start"},
        {"catwalk", "cat/cat_benchmark soak 0.01", "failed to start"},
        {".", "startup/startup_benchmark 1", "failed to start"},
        {".", "model/bench_model_import", "no OpenGL 3.3 core context"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string command = binaryDir() + "/bench/" + c.command;
        // The import benchmark is built only with the tools, which make its model.
        if (!std::filesystem::exists(command.substr(0, command.find(' ')))) continue;
        const ProcessResult run = runWithoutDisplay(sourceDir() + "/" + c.workingDirectory, command);
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("median"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("target"), std::string::npos) << run.output;
    }
}
