// Manifest.cpp
#include "Manifest.h"

#include <cstdio>
#include <fstream>

#include "Paths.h"

// Golden frames come from a program's manifest: goldenCases splits each line into fields and keeps
// the golden ones, and everyGoldenCase joins these lists in the order of programNames. A case then
// derives its timeline path and picture name from its fields.
std::string GoldenCase::timelineFile() const { return sourceDir() + "/" + program + "/timelines/" + timeline + ".tl"; }

std::string GoldenCase::frameFile() const {
    char number[16];
    // Pads to four digits: frame 7 of timeline "walk" gives "walk-0007.png".
    std::snprintf(number, sizeof number, "%04d", frame);
    return timeline + "-" + number + ".png";
}

namespace {

// A manifest line's fields, parted by " | " (its statement first); comment
// and blank lines give none.
std::vector<std::string> manifestFields(const std::string& line) {
    std::vector<std::string> fields;
    if (line.empty() || line[0] == '#') return fields;
    const std::string separator = " | ";
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        // For the last field end is npos, so the length runs past the text and substr takes the
        // rest.
        fields.push_back(line.substr(start, end - start));
        if (end == std::string::npos) return fields;
        start = end + separator.size();
    }
}

}  // namespace

std::vector<GoldenCase> goldenCases(const std::string& program) {
    std::vector<GoldenCase> frames;
    std::ifstream manifest(sourceDir() + "/" + program + "/manifest.txt");
    for (std::string line; std::getline(manifest, line);) {
        const std::vector<std::string> fields = manifestFields(line);
        // The third field must begin with a number, as std::stoi throws otherwise.
        if (fields.size() == 3 && fields[0] == "golden") frames.push_back({program, fields[1], std::stoi(fields[2])});
    }
    return frames;
}

std::vector<GoldenCase> everyGoldenCase() {
    std::vector<GoldenCase> frames;
    for (const std::string& program : programNames()) {
        for (GoldenCase& frame : goldenCases(program)) frames.push_back(std::move(frame));
    }
    return frames;
}
