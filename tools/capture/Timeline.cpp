// Timeline.cpp
#include "Timeline.h"

#include <sstream>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>  // key codes only


// Turns a timeline's text into spans of frames with their input. parseTimeline first lets
// expandRepeats strip comments and write out the repeat blocks, then reads one instruction per
// line. Turns and scrolls gather in a pending span; the next frames line takes it, adds held keys
// through keyCode and any saving, and appends it. The first error sets the error text and ends the
// parse without a result.
std::optional<int> keyCode(const std::string& name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return GLFW_KEY_A + (name[0] - 'A');
    if (name.size() >= 2 && name[0] == 'F') {
        const int number = std::atoi(name.c_str() + 1);
        // GLFW numbers its function keys in sequence: F5 becomes GLFW_KEY_F1 + 4.
        if (number >= 1 && number <= 12) return GLFW_KEY_F1 + number - 1;
    }
    if (name == "Escape") return GLFW_KEY_ESCAPE;
    return std::nullopt;
}

namespace {

// Keeps the line number of the source text, so that an error in a repeated line still points to
// where it was written.
struct NumberedLine {
    int number;
    std::string text;
};

// The timeline's lines without comments, with each repeat block written out.
std::optional<std::vector<NumberedLine>> expandRepeats(const std::string& text, std::string& error) {
    std::vector<NumberedLine> expanded;
    std::vector<NumberedLine> block;
    int repeats = 0;  // 0: not inside a block
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "repeat") {
            // The nesting test must come first, because reading the count overwrites repeats.
            if (repeats != 0 || !(words >> repeats) || repeats <= 0) {
                error = "line " + std::to_string(number) + ": repeat needs a count > 0 and cannot nest";
                return std::nullopt;
            }
        } else if (command == "end" && repeats != 0) {
            // A repeat of 3 around two lines appends six. An end outside a block is kept as a
            // plain line, and parseTimeline then reports it as an unknown instruction.
            for (int i = 0; i < repeats; ++i) expanded.insert(expanded.end(), block.begin(), block.end());
            block.clear();
            repeats = 0;
        } else {
            (repeats != 0 ? block : expanded).push_back({number, line});
        }
    }
    if (repeats != 0) {
        error = "repeat without end";
        return std::nullopt;
    }
    return expanded;
}

}  // namespace

std::optional<Timeline> parseTimeline(const std::string& text, std::string& error) {
    const std::optional<std::vector<NumberedLine>> lines = expandRepeats(text, error);
    if (!lines) return std::nullopt;
    Timeline timeline;
    TimelineSpan pending;  // collects turns and scrolls for the next span
    for (const NumberedLine& numbered : *lines) {
        // A plain variable: a lambda may not capture a structured binding in C++17.
        const int lineNumber = numbered.number;
        std::istringstream words(numbered.text);
        std::string command;
        if (!(words >> command)) continue;
        const auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        if (command == "program") {
            if (!(words >> timeline.program)) return fail("program needs a name");
        } else if (command == "step") {
            if (!(words >> timeline.frameSeconds) || timeline.frameSeconds <= 0) return fail("step needs seconds > 0");
        } else if (command == "turn") {
            // A second turn before the same frames line replaces the first; the offsets are not
            // summed.
            if (!(words >> pending.turnX >> pending.turnY)) return fail("turn needs two offsets");
        } else if (command == "scroll") {
            if (!(words >> pending.scroll)) return fail("scroll needs an offset");
        } else if (command == "frames") {
            TimelineSpan span = pending;
            // Emptied so that a turn or scroll applies to one span only. Inside a repeat block
            // each round sets it again.
            pending = {};
            if (!(words >> span.frames) || span.frames <= 0) return fail("frames needs a count > 0");
            std::string word;
            while (words >> word) {
                if (word == "hold") continue;
                if (word == "save") {
                    if (!(words >> span.savePrefix)) return fail("save needs a name");
                    // The interval is optional: "frames 60 hold W save walk 10" saves every 10th
                    // frame, and without the 10 every frame.
                    if (!(words >> span.saveEvery)) span.saveEvery = 1;
                    if (span.saveEvery <= 0) return fail("save interval must be > 0");
                    // Saving ends the line, so held keys must stand before it.
                    break;
                }
                const std::optional<int> key = keyCode(word);
                if (!key) return fail("unknown key " + word);
                span.heldKeys.push_back(*key);
            }
            timeline.spans.push_back(span);
        } else {
            return fail("unknown instruction " + command);
        }
    }
    // The program name is the one required instruction; a missing step leaves the default frame
    // time.
    if (timeline.program.empty()) {
        error = "no program named";
        return std::nullopt;
    }
    return timeline;
}
