// RunFigures.cpp
#include "RunFigures.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <thread>

void printMachineState() {
    char date[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
    std::printf("%s, load average %s, %u cores\n", date, loadAverage().c_str(), std::thread::hardware_concurrency());
    std::fflush(stdout);
}

// The three averages as one string, or "unknown" where /proc/loadavg cannot be read, so a run is
// still printed without it.
std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    if (!(file >> one >> five >> fifteen)) return "unknown";
    return one + " " + five + " " + fifteen;
}

// Files the value under its name for the summary and, as text, in the current run's line. A name's
// first value creates its figure, which fixes its unit and its place in the summary.
void RunFigures::add(const std::string& name, double value, const std::string& unit) {
    auto figure = std::find_if(figures.begin(), figures.end(), [&](const Figure& f) { return f.name == name; });
    if (figure == figures.end()) {
        figures.push_back({name, unit, {}});
        // The iterator still holds the old end, which the push_back invalidated, so it is set to
        // the new figure.
        figure = figures.end() - 1;
    }
    figure->values.push_back(value);
    char text[96];
    std::snprintf(text, sizeof text, "%s %.2f %s", name.c_str(), value, unit.c_str());
    currentRun.push_back(text);
}

void RunFigures::endRun() {
    std::printf("run %d, load %s:", ++finishedRuns, loadAverage().c_str());
    for (const std::string& value : currentRun) std::printf("  %s", value.c_str());
    std::printf("\n");
    std::fflush(stdout);
    // Only the printed line starts afresh; the values stay in their figures for the summary.
    currentRun.clear();
}

const RunFigures::Figure* RunFigures::find(const std::string& name) const {
    for (const Figure& figure : figures) {
        if (figure.name == name) return &figure;
    }
    return nullptr;
}

Spread RunFigures::spread(const std::string& name) const {
    const Figure* figure = find(name);
    return figure == nullptr ? Spread{} : spreadOf(figure->values);
}

void RunFigures::printSummary() const {
    std::printf("median and range over %d runs:\n", finishedRuns);
    for (const Figure& figure : figures) {
        const Spread s = spreadOf(figure.values);
        std::printf("  %-44s %9.2f %-3s (%.2f to %.2f)\n", figure.name.c_str(), s.median, figure.unit.c_str(),
                    s.lowest, s.highest);
    }
}

// Divides run by run, pairing values by position, so both figures need one value in each run.
// Values 6 and 10 over 2 and 4 give ratios 3 and 2.5, and the spread is taken of those, not of the
// two medians. A denominator of zero or less drops its pair.
Spread RunFigures::ratioSpread(const std::string& numerator, const std::string& denominator) const {
    const Figure* top = find(numerator);
    const Figure* bottom = find(denominator);
    std::vector<double> ratios;
    if (top != nullptr && bottom != nullptr) {
        for (std::size_t run = 0; run < top->values.size() && run < bottom->values.size(); ++run) {
            if (bottom->values[run] > 0) ratios.push_back(top->values[run] / bottom->values[run]);
        }
    }
    return spreadOf(ratios);
}

void RunFigures::printRatio(const std::string& numerator, const std::string& denominator,
                            double targetAtMost) const {
    const std::string label = numerator + " / " + denominator;
    const Spread s = ratioSpread(numerator, denominator);
    std::printf("  %-44s %9.3fx   (%.3f to %.3f)", label.c_str(), s.median, s.lowest, s.highest);
    // A target of zero or less prints no verdict. The unrounded median is compared: 1.2504 shows
    // as 1.250 yet misses a target of 1.25.
    if (targetAtMost > 0) {
        std::printf("  target at most %gx: %s", targetAtMost, s.median <= targetAtMost ? "met" : "missed");
    }
    std::printf("\n");
}
