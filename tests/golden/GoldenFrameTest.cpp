// GoldenFrameTest.cpp
// The capture tool's frames of every program, at a fixed clock and scripted
// keys, against committed reference pictures: the golden lines of the
// programs' manifests. A differing frame leaves a diff picture (differing
// pixels in red) beside the captured one. Where the Windows build's tests
// run it (KELVARA_WINDOWS_PROGRAMS), the frames are the Windows capture
// tool's, under Wine. With
// KELVARA_UPDATE_GOLDEN set in the environment each case writes its frame over
// the reference instead (scripts/update-golden.sh, after an intended change).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "AppRun.h"
#include "GoldenCompare.h"
#include "Image.h"
#include "Manifest.h"
#include "Paths.h"

namespace {

class GoldenFrame : public ::testing::TestWithParam<GoldenCase> {};

// The capture tool: the Linux build's, or the Windows build's under Wine.
std::string captureTool() {
    if (windowsProgramsDir().empty()) return binaryDir() + "/tools/capture/capture";
    return wineLoader() + " " + windowsProgramsDir() + "/tools/capture/capture.exe";
}

}  // namespace

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.program << ' ' << c.timeline << ' ' << c.frame; }

TEST_P(GoldenFrame, MatchesTheReference) {
    const GoldenCase& c = GetParam();
    const std::string out = scratchDir("golden-" + c.timeline);
    const std::string command = captureTool() + " " + c.timelineFile() + " " + out + " " + sourceDir();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::string frame = c.frameFile();
    const std::string capturedPath = out + "/" + frame;
    const std::string referencePath = sourceDir() + "/tests/golden/references/" + frame;
    const Image captured = loadImage(capturedPath);
    ASSERT_FALSE(captured.empty()) << "no frame " << frame << " in " << out;
    if (std::getenv("KELVARA_UPDATE_GOLDEN") != nullptr) {
        std::filesystem::copy_file(capturedPath, referencePath, std::filesystem::copy_options::overwrite_existing);
        std::cout << "wrote " << referencePath << std::endl;
        return;
    }
    expectMatchesReference(captured, frame, out + "/diff-" + frame);
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, GoldenFrame, ::testing::ValuesIn(everyGoldenCase()),
                         [](const auto& info) {
                             std::string name = info.param.timeline;
                             for (char& ch : name) {
                                 if (ch == '-') ch = '_';
                             }
                             return name;
                         });
