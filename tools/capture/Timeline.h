// Timeline.h
// A scripted session for the capture tool: a fixed frame time and, frame by
// frame, the keys held, cursor turns, scrolls and which frames to save.
//
// One instruction a line; '#' starts a comment:
//   program catwalk            which program to run (a name in programs.txt)
//   step 0.0166667             seconds every frame lasts (the frame clock)
//   frames 30 hold G W         30 frames with these keys held ("frames 30" holds none)
//   frames 90 save walk 3      ... and save every 3rd of them as walk-NNNN.png
//   turn 200 -50               before the next frame, the camera turns as Camera::look
//                              turns it: x to the right, y upwards (here right by 200
//                              and down by 50, as a cursor moved right and down would)
//   scroll 3                   scroll wheel offset before the next frame
//   repeat 10 ... end          the lines between, ten times over (no nesting)
#pragma once

#include <optional>
#include <string>
#include <vector>

struct TimelineSpan {
    int frames = 0;
    std::vector<int> heldKeys;  // GLFW key codes
    float turnX = 0, turnY = 0;  // Camera::look offsets (y up), once before the span's first frame
    float scroll = 0;
    std::string savePrefix;  // empty: save nothing
    int saveEvery = 1;
};

struct Timeline {
    std::string program;
    double frameSeconds = 1.0 / 60.0;
    std::vector<TimelineSpan> spans;
};

// The GLFW key code for a key name such as "W", "F2" or "Escape".
std::optional<int> keyCode(const std::string& name);

// Parses a timeline; on a bad line, returns nothing and says why in error.
std::optional<Timeline> parseTimeline(const std::string& text, std::string& error);
