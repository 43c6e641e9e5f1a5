// Manifest.h
// What a program's manifest (<program>/manifest.txt) says that the tests use:
// its golden frames, each a timeline's saved frame with a reference picture.
#pragma once

#include <string>
#include <vector>

struct GoldenCase {
    std::string program;
    std::string timeline;  // <program>/timelines/<timeline>.tl
    int frame = 0;         // the saved frame's number

    std::string timelineFile() const;  // its path in the repository
    std::string frameFile() const;     // the saved frame's file name, as its reference is named
};

// The golden frames of a program's manifest, in its order: the first is the
// program's first frame. None when the manifest has no golden lines.
std::vector<GoldenCase> goldenCases(const std::string& program);

// The golden frames of every program of programs.txt.
std::vector<GoldenCase> everyGoldenCase();
