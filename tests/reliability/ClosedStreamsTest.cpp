// ClosedStreamsTest.cpp
// The real binaries started with standard input, output or error closed, and
// a missing shader so that they have messages to write (and boxview a pause
// that reads a key): they still draw and end with Esc and exit code 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "AppRun.h"
#include "Paths.h"

namespace fs = std::filesystem;

namespace {

struct ClosedStreamCase {
    const char* program;
    const char* missingShader;  // relative to the tree's root
    int closedStream;
};
void PrintTo(const ClosedStreamCase& c, std::ostream* os) { *os << c.program << " without stream " << c.closedStream; }

const char* streamName(int stream) {
    return stream == STDIN_FILENO ? "Input" : stream == STDOUT_FILENO ? "Output" : "Error";
}

std::vector<ClosedStreamCase> cases() {
    std::vector<ClosedStreamCase> all;
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        all.push_back({"boxview", "include/shader/vertexShaderContainer.vs", stream});
        all.push_back({"catwalk", "include/shader/1.model_loading.vs", stream});
    }
    return all;
}

class ClosedStream : public ::testing::TestWithParam<ClosedStreamCase> {};

}  // namespace

TEST_P(ClosedStream, ProgramRunsAndEndsWithEscape) {
    const ClosedStreamCase& c = GetParam();
    const fs::path root = scratchProgramTree("closed-stream");
    fs::remove(root / c.missingShader);

    XServer server;
    ASSERT_TRUE(server.running());
    AppProcess app(server, programBinary(c.program), (root / c.program).string(),
                   StartOptions{c.closedStream, {}});
    ASSERT_TRUE(app.waitForWindow());
    const Image picture = app.waitForStillPicture(60.0);
    ASSERT_FALSE(picture.empty());
    EXPECT_LE(colourDistance(picture.at(0, 0), clearColourBytes()), 3) << "the clear colour in the corner";
    app.key("Escape");
    EXPECT_EQ(app.waitForExit(60.0), 0);
    if (c.closedStream != STDOUT_FILENO) {
        EXPECT_NE(app.output().find("ERROR::SHADER::FILE_NOT_SUCCESFULLY_READ\n"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(EachStream, ClosedStream, ::testing::ValuesIn(cases()), [](const auto& info) {
    return std::string(info.param.program) + "Without" + streamName(info.param.closedStream);
});
