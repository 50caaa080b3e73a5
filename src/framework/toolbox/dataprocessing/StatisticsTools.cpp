/*
 * Computes statistics over whole series and keeps no state. removeOutliers takes its limits from
 * standardDeviation over the full series, outliers included, and filters in a single pass. A mean
 * or extreme that does not exist is reported as NaN, not as an error.
 */
#include "framework/toolbox/dataprocessing/StatisticsTools.hpp"

#include <cmath>

std::array<double, 2> StatisticsTools::standardDeviation(const std::vector<int32_t>& values) {
    if (values.empty()) return {NAN, NAN};
    int64_t sum = 0;
    int64_t sumOfSquares = 0;
    for (const int32_t value : values) {
        sum += value;
        // Widened before multiplying: 50000 squared is 2500000000, more than an int32_t holds.
        sumOfSquares += int64_t{value} * value;
    }
    const double count = static_cast<double>(values.size());
    // For 2, 4, 6 the mean is 4 and the variance 56 / 3 - 16, about 2.67, so the deviation is
    // about 1.63.
    const double mean = static_cast<double>(sum) / count;
    // Rounding can leave a hair below zero for equal values; a deviation is never NaN for that.
    const double variance = static_cast<double>(sumOfSquares) / count - mean * mean;
    return {mean, std::sqrt(variance > 0 ? variance : 0)};
}

// The limits are not recomputed after a value is dropped. An empty series gives an empty result.
std::vector<int32_t> StatisticsTools::removeOutliers(const std::vector<int32_t>& values, double factor) {
    const auto [mean, deviation] = standardDeviation(values);
    std::vector<int32_t> kept;
    for (const int32_t value : values)
        if (std::fabs(value - mean) <= deviation * factor) kept.push_back(value);
    return kept;
}

double StatisticsTools::getMin(const std::vector<double>& values) {
    if (values.empty()) return NAN;
    double smallest = values.front();
    for (const double value : values) {
        // Comparisons with NaN are false, so without this test a NaN after the first value would
        // be passed over silently.
        if (std::isnan(value)) return NAN;
        if (value < smallest) smallest = value;
    }
    return smallest;
}

double StatisticsTools::getMax(const std::vector<double>& values) {
    if (values.empty()) return NAN;
    double largest = values.front();
    for (const double value : values) {
        if (std::isnan(value)) return NAN;
        if (value > largest) largest = value;
    }
    return largest;
}

// A NaN among the values carries through the sum into the result.
double StatisticsTools::getMean(const std::vector<double>& values) {
    if (values.empty()) return NAN;
    double sum = 0;
    for (const double value : values) sum += value;
    return sum / static_cast<double>(values.size());
}
