// StatisticsTest.cpp
// The summary figures the benchmarks print, checked on small known samples.
#include <gtest/gtest.h>

#include <vector>

#include "RunFigures.h"
#include "Statistics.h"

namespace {

// A sample and the three figures expected from it. An empty sample is expected to give 0 for each
// of them.
struct Case {
    std::vector<double> values;
    double median;
    double p99;
    double p50;
};

}  // namespace

TEST(Statistics, MedianAndPercentileOfKnownSamples) {
    const Case cases[] = {
        {{}, 0, 0, 0},
        {{4}, 4, 4, 4},
        {{3, 1, 2}, 2, 3, 2},
        {{4, 1, 3, 2}, 2.5, 4, 2},  // an even count: the mean of the middle two
        {{5, 5, 1, 5}, 5, 5, 5},
        {{10, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 5.5, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.values));
        EXPECT_DOUBLE_EQ(median(c.values), c.median);
        // The percentile is a value from the sample, not an interpolation: for the ten values 1 to
        // 10, 0.99 gives 10 and 0.5 gives 5, while the median is 5.5.
        EXPECT_DOUBLE_EQ(percentile(c.values, 0.99), c.p99);
        EXPECT_DOUBLE_EQ(percentile(c.values, 0.5), c.p50);
    }
}

TEST(Statistics, NinetyNinthPercentileOfAHundredIsTheNinetyNinthValue) {
    std::vector<double> values;
    // Pushed in descending order, so the result cannot come from reading the input by position
    // without ordering it.
    for (int i = 100; i >= 1; --i) values.push_back(i);
    EXPECT_DOUBLE_EQ(percentile(values, 0.99), 99);
    EXPECT_DOUBLE_EQ(percentile(values, 1.0), 100);
    EXPECT_DOUBLE_EQ(percentile(values, 0.0), 1);
}

TEST(Statistics, SpreadIsTheMedianAndRangeOfTheRuns) {
    // In order the runs are 6, 7, 7.5, 8, 9, so the middle one is 7.5.
    const Spread spread = spreadOf({7.5, 6.0, 9.0, 7.0, 8.0});
    EXPECT_DOUBLE_EQ(spread.median, 7.5);
    EXPECT_DOUBLE_EQ(spread.lowest, 6.0);
    EXPECT_DOUBLE_EQ(spread.highest, 9.0);
    EXPECT_EQ(spread.runs, 5u);

    // No runs at all must still give a usable result, with a count of 0 and a median of 0.
    const Spread none = spreadOf({});
    EXPECT_EQ(none.runs, 0u);
    EXPECT_DOUBLE_EQ(none.median, 0);
}

TEST(RunFigures, RatiosAreFormedWithinEachRunThenSummarised) {
    RunFigures figures;
    const double scene[] = {10, 30, 12};
    const double empty[] = {1, 2, 0};  // the last run's denominator is unusable
    // Both figures are added before endRun closes the run, which is what pairs them: 10/1 = 10 and
    // 30/2 = 15, while 12/0 yields no ratio.
    for (int run = 0; run < 3; ++run) {
        figures.add("scene", scene[run]);
        figures.add("empty", empty[run]);
        figures.endRun();
    }
    const Spread ratio = figures.ratioSpread("scene", "empty");
    EXPECT_EQ(ratio.runs, 2u);
    EXPECT_DOUBLE_EQ(ratio.median, 12.5);  // of 10 and 15, not 12 / 1 from the medians
    EXPECT_DOUBLE_EQ(ratio.lowest, 10);
    EXPECT_DOUBLE_EQ(ratio.highest, 15);
    // The run left out of the ratio still counts for the figure itself: the median of 10, 30 and
    // 12 is 12.
    EXPECT_DOUBLE_EQ(figures.spread("scene").median, 12);
    // A name that was never added gives an empty spread rather than an error.
    EXPECT_EQ(figures.ratioSpread("scene", "missing").runs, 0u);
}
