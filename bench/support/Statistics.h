// Statistics.h
// The summary figures that every benchmark prints, defined once.
#pragma once

#include <cstddef>
#include <vector>

// The middle of the sorted values, or the mean of the two middle ones when
// their number is even; 0 when there are none.
double median(std::vector<double> values);

// The nearest-rank percentile: the smallest value with at least `fraction`
// of the values at or below it; 0 when there are none.
double percentile(std::vector<double> values, double fraction);

// A figure measured once in each of several runs.
struct Spread {
    double median = 0;
    double lowest = 0;
    double highest = 0;
    std::size_t runs = 0;
};

Spread spreadOf(const std::vector<double>& values);
