// Statistics.cpp
#include "Statistics.h"

#include <algorithm>
#include <cmath>

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // With 4 values middle is 2, so the mean is of indices 1 and 2.
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // For 10 values and a fraction of 0.95, the rank is ceil(9.5) = 10, hence index 9; a fraction
    // of 0 gives index 0.
    const double rank = std::ceil(fraction * static_cast<double>(values.size()));
    const std::size_t index = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
    return values[std::min(index, values.size() - 1)];
}

Spread spreadOf(const std::vector<double>& values) {
    Spread spread;
    spread.runs = values.size();
    // Without values there is no lowest or highest element to dereference; runs = 0 tells this
    // apart from measured zeros.
    if (values.empty()) return spread;
    spread.median = median(values);
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    spread.lowest = *lowest;
    spread.highest = *highest;
    return spread;
}
