#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Mean, population deviation and outlier removal of integer series; minimum, maximum and mean of reals.
struct StatisticsTools {
    // [mean, population standard deviation]; [NaN, NaN] for an empty list.
    static std::array<double, 2> standardDeviation(const std::vector<int32_t>& values);
    // The values within deviation x factor of the mean (bound included), in their order.
    static std::vector<int32_t> removeOutliers(const std::vector<int32_t>& values, double factor = 1);
    // NaN when a value is NaN or the list is empty.
    static double getMin(const std::vector<double>& values);
    static double getMax(const std::vector<double>& values);
    // NaN for an empty list.
    static double getMean(const std::vector<double>& values);
};
