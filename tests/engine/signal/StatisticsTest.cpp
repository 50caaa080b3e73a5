/*
 * Checks how a handful of measurements is reduced to a mean that can be relied on. The mean and
 * deviation of the values set a bound, values outside it are dropped, and the mean of the rest
 * counts only if enough of them are left. Pairs get an extra test of agreement. KVRreliableResults
 * applies the same steps with its own defaults, and too few input values raise an error at
 * construction.
 */
#include "framework/toolbox/dataprocessing/DataProcessingError.hpp"
#include "framework/toolbox/dataprocessing/KVRreliableResults.hpp"
#include "framework/toolbox/dataprocessing/MeasureDataSet.hpp"
#include "framework/toolbox/dataprocessing/StatisticsTools.hpp"

#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(StatisticsTools, MeanDeviationMinMax) {
    // The deviation divides by n: (1 + 1) / 2 = 1. Dividing by n - 1 would give 1.41 and tighten
    // or widen the bounds used below.
    EXPECT_EQ(StatisticsTools::standardDeviation({60, 62}), (std::array<double, 2>{61, 1}));
    const auto empty = StatisticsTools::standardDeviation({});
    EXPECT_TRUE(std::isnan(empty[0]) && std::isnan(empty[1]));
    EXPECT_EQ(StatisticsTools::standardDeviation({200, 200, 200})[1], 0);
    // With only negative values, a maximum that started from 0 would wrongly return 0.
    EXPECT_EQ(StatisticsTools::getMax({-3, -1, -2}), -1);
    EXPECT_EQ(StatisticsTools::getMin({-3, -1, -2}), -3);
    EXPECT_EQ(StatisticsTools::getMean({-3, -1, -2}), -2);
    EXPECT_TRUE(std::isnan(StatisticsTools::getMax({1, NAN, 2})));
    EXPECT_TRUE(std::isnan(StatisticsTools::getMin({1, NAN, 2})));
    EXPECT_TRUE(std::isnan(StatisticsTools::getMean({})));
}

TEST(StatisticsTools, RemoveOutliersKeepsTheBound) {
    // The mean is 75.75 and the deviation 8.26, so with the default factor of 1 values from 67.49
    // to 84.01 stay and 90 goes.
    EXPECT_EQ(StatisticsTools::removeOutliers({70, 71, 72, 90}), (std::vector<int32_t>{70, 71, 72}));
    // Mean 2, deviation 1: both 1 and 3 lie exactly on the bound.
    EXPECT_EQ(StatisticsTools::removeOutliers({1, 3}), (std::vector<int32_t>{1, 3}));
    // Half a deviation allows 1.5 to 2.5, which drops both values. An empty result is therefore
    // possible.
    EXPECT_EQ(StatisticsTools::removeOutliers({1, 3}, 0.5), (std::vector<int32_t>{}));
}

TEST(MeasureDataSet, ReliableMeans) {
    struct Case {
        std::vector<int32_t> values;
        double factor;
        int32_t minimumSize;
        bool reliable;
        double mean;
    };
    // A pair may differ by a tenth of its first value: 70 and 77 differ by exactly 7 and pass.
    // With 70, 71, 72, 90 the outlier goes and three values remain, enough for a minimum of 3 but
    // not of 4. For 60 and 90 repeated, the mean is 75 and half the deviation 7.5, so nothing
    // remains.
    const Case cases[] = {
        {{70, 77}, 1, 2, true, 73.5},
        {{72, 80}, 1, 2, false, NAN},  // 8 > 7.2: the first value sets the tolerance
        {{80, 72}, 1, 2, true, 76},
        {{70, 77}, 1, 1, false, NAN},  // two values judge agreement only with a minimum of 2
        {{70}, 1, 1, false, NAN},
        {{70, 71, 72, 90}, 1, 3, true, 71},
        {{70, 71, 72, 90}, 1, 4, false, NAN},
        {{75, 75, 75, 75, 75, 75, 75, 75, 75, 75}, 1, 10, true, 75},
        {{60, 90, 60, 90}, 0.5, 2, false, NAN},
    };
    for (const auto& c : cases) {
        const MeasureDataSet set(c.values, c.factor, c.minimumSize);
        EXPECT_EQ(set.hasReliableMean(), c.reliable) << ::testing::PrintToString(c.values);
        // The optional is filled exactly when the mean is reliable, so it has to be checked before
        // it is dereferenced.
        EXPECT_EQ(set.reliableValues().has_value(), c.reliable);
        if (c.reliable) {
            EXPECT_DOUBLE_EQ(set.reliableMean(), c.mean);
        } else {
            EXPECT_TRUE(std::isnan(set.reliableMean()) && std::isnan(set.reliableDeviation()));
        }
        EXPECT_EQ(set.initialValues(), c.values);
    }
    const MeasureDataSet outliers({70, 71, 72, 90}, 1, 3);
    EXPECT_DOUBLE_EQ(outliers.initialMean(), 75.75);
    EXPECT_NEAR(outliers.initialDeviation(), 8.26, 0.005);
    EXPECT_EQ(*outliers.reliableValues(), (std::vector<int32_t>{70, 71, 72}));
}

TEST(MeasureDataSet, RefusesTooFewValuesNamingTheMinimum) {
    testing_support::PopUpRecorder popUps;
    try {
        KVRreliableResults({70, 71, 72});
        FAIL();
    } catch (const DataProcessingError& error) {
        EXPECT_EQ(error.errorID(), ErrorManager::MISSING_PARAMETER);
        EXPECT_NE(error.message().find("You must provide at least 5 values as input."), std::string::npos);
    }
    // An empty input is refused even when the minimum is 0.
    EXPECT_THROW(MeasureDataSet(std::vector<int32_t>{}, 1, 0), DataProcessingError);
    EXPECT_THROW(MeasureDataSet(std::vector<int32_t>{}), DataProcessingError);
}

TEST(KVRreliableResults, DefaultsToFactorOneAndAHalfAndFiveValues) {
    // Deviation 2.83: 70 and 78 lie 1.41 deviations away, kept with 1.5 and dropped with 1.
    const std::vector<int32_t> spread{70, 72, 74, 76, 78};
    const KVRreliableResults results(spread);
    EXPECT_TRUE(results.hasReliableMean());
    EXPECT_EQ(results.reliableValues()->size(), 5u);
    // With a factor of 1 only 72, 74 and 76 remain, fewer than the five required.
    EXPECT_FALSE(KVRreliableResults(spread, 1, 5).hasReliableMean());
}

}  // namespace
