// RunFigures.h
// Figures that a benchmark measures once in each of several runs: printed run
// by run with the machine's load, then as the median and range over the runs,
// and ratios of two figures taken within each run, so that both sides of a
// ratio always share the same moment of the machine's load.
#pragma once

#include <string>
#include <vector>

#include "Statistics.h"

// The date and time (UTC), the load average and the number of cores: the
// first line of every benchmark's output.
void printMachineState();

// The three load averages of /proc/loadavg, as "3.10 2.95 2.80".
std::string loadAverage();

class RunFigures {
public:
    // One value of the current run.
    void add(const std::string& name, double value, const std::string& unit = "ms");
    // Prints the current run's values on one line with the load average; the
    // next value starts a new run.
    void endRun();

    Spread spread(const std::string& name) const;
    // numerator / denominator within each run that has both, summarised.
    Spread ratioSpread(const std::string& numerator, const std::string& denominator) const;
    // Each figure's median and range over the runs.
    void printSummary() const;
    // numerator / denominator within each run, summarised; a target of 0 is
    // reported only, any other is checked against the median.
    void printRatio(const std::string& numerator, const std::string& denominator, double targetAtMost = 0) const;

private:
    struct Figure {
        std::string name;
        std::string unit;
        std::vector<double> values;  // one per run, in run order
    };
    const Figure* find(const std::string& name) const;

    std::vector<Figure> figures;
    std::vector<std::string> currentRun;  // "name value unit" of the run being measured
    int finishedRuns = 0;
};
