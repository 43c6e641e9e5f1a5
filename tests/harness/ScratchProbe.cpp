// ScratchProbe.cpp
// A test program for ScratchCleanupTest: one test that writes a file into a
// scratch folder, and fails when KELVARA_PROBE_FAILS is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "Paths.h"

TEST(ScratchProbe, WritesIntoAScratchFolder) {
    std::ofstream(scratchDir("probe") + "/picture.png") << "not really a picture";
    EXPECT_EQ(std::getenv("KELVARA_PROBE_FAILS"), nullptr);
}
