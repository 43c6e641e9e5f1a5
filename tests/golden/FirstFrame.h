// FirstFrame.h
// A program's first frame, left alone after start-up, against its reference:
// the programs started from the repository and from an installed tree share it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "AppRun.h"
#include "GoldenCompare.h"
#include "Manifest.h"
#include "Paths.h"

struct FirstFrameCase {
    std::string program;
    std::string reference;  // under tests/golden/references
};
inline void PrintTo(const FirstFrameCase& c, std::ostream* os) { *os << c.program; }

// Each program whose manifest names golden frames, with the first of them.
inline std::vector<FirstFrameCase> firstFrameCases() {
    std::vector<FirstFrameCase> cases;
    for (const std::string& program : programNames()) {
        const std::vector<GoldenCase> frames = goldenCases(program);
        if (!frames.empty()) cases.push_back({program, frames.front().frameFile()});
    }
    return cases;
}

// The fixed clock in place of GLFW's, where a Linux binary runs.
inline StartOptions onTheFixedClock() {
    StartOptions options;
    if (!windowsProgramsDir().empty()) return options;
    // By name, found through the library path: LD_PRELOAD splits a path at spaces.
    const char* libraryPath = std::getenv("LD_LIBRARY_PATH");
    options.environment.push_back(std::string("LD_LIBRARY_PATH=") + KELVARA_FIXED_CLOCK_DIR +
                                  (libraryPath != nullptr ? std::string(":") + libraryPath : ""));
    options.environment.push_back(std::string("LD_PRELOAD=") + KELVARA_FIXED_CLOCK_NAME);
    // The checked build's AddressSanitizer wants to be loaded first, before
    // any preloaded library; the clock needs nothing of it.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    options.environment.push_back(std::string("ASAN_OPTIONS=") + (sanitizer != nullptr ? sanitizer : "") +
                                  ":verify_asan_link_order=0");
    return options;
}

// Starts binary in workingDirectory on a private X server: its still picture
// matches the case's reference, and Esc ends it silently with exit code 0.
inline void expectFirstFrameThenQuietExit(const FirstFrameCase& c, const std::string& binary,
                                          const std::string& workingDirectory, const StartOptions& options = {}) {
    XServer server;
    ASSERT_TRUE(server.running());
    AppProcess app(server, binary, workingDirectory, options);
    ASSERT_TRUE(app.waitForWindow());
    const Image picture = app.waitForStillPicture(60.0);
    ASSERT_FALSE(picture.empty()) << c.program << "'s picture did not hold still within a minute";

    ASSERT_NO_FATAL_FAILURE(
        expectMatchesReference(picture, c.reference, scratchDir("first-frame-" + c.program) + "/diff.png"));

    app.key("Escape");
    EXPECT_EQ(app.waitForExit(60.0), 0);
    EXPECT_EQ(app.output(), "");
    EXPECT_EQ(app.errorOutput().find("preloaded"), std::string::npos) << "a preloaded library was not loaded";
}
