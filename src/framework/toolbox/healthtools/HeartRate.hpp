#pragma once

#include <array>
#include <span>

// The reference numbers a heart rate is judged by: the bounds of the six resting categories by age
// band and gender, and the bounds of the five training zones from the maximum and, when known, the
// resting heart rate. Every bound is the inclusive upper limit of the category or zone it closes,
// and every caller classifies a value with classify, so a measure lands in the same category on
// every screen and in every text.
class HeartRate {
public:
    HeartRate() = delete;

    using RestingRange = std::array<int, 5>;
    using TrainingRange = std::array<int, 4>;

    // The lowest age with a resting row, then the inclusive upper ages of the first five bands.
    static constexpr std::array<int, 6> RESTING_HRATE_AGE_RANGE = {18, 25, 35, 45, 55, 65};

    static constexpr RestingRange MALE_RESTING_HRATE_RANGE1 = {55, 65, 69, 73, 81};
    static constexpr RestingRange MALE_RESTING_HRATE_RANGE2 = {54, 65, 70, 74, 81};
    static constexpr RestingRange MALE_RESTING_HRATE_RANGE3 = {56, 66, 70, 75, 82};
    static constexpr RestingRange MALE_RESTING_HRATE_RANGE4 = {57, 67, 71, 76, 83};
    static constexpr RestingRange MALE_RESTING_HRATE_RANGE5 = {56, 67, 71, 75, 81};
    static constexpr RestingRange MALE_RESTING_HRATE_RANGE6 = {55, 65, 69, 73, 79};
    static constexpr RestingRange FEMALE_RESTING_HRATE_RANGE1 = {60, 69, 73, 78, 84};
    static constexpr RestingRange FEMALE_RESTING_HRATE_RANGE2 = {59, 68, 72, 76, 82};
    static constexpr RestingRange FEMALE_RESTING_HRATE_RANGE3 = {59, 69, 73, 78, 84};
    static constexpr RestingRange FEMALE_RESTING_HRATE_RANGE4 = {60, 69, 73, 77, 83};
    static constexpr RestingRange FEMALE_RESTING_HRATE_RANGE5 = {59, 68, 73, 77, 83};
    static constexpr RestingRange FEMALE_RESTING_HRATE_RANGE6 = {59, 68, 72, 76, 84};

    // The table's own row for the age in whole years and the gender (MALE selects the male row,
    // every other value the female one); none (null) under 18.
    static const RestingRange* getRestingHeartRateRanges(int age, int gender);

    // z0 to z3: truncate(max * 0.6, 0.7, 0.8, 0.9) without a resting rate (-1), else
    // truncate(rest + (max - rest) * 0.6, 0.7, 0.85, 0.9), in double precision as written.
    static TrainingRange getTraningHeartRateRanges(int max, int rest = -1);

    // The index of the first bound the value does not exceed, or the number of bounds above them
    // all: 0 to 5 for the resting categories, 0 to 4 for the training zones.
    static int classify(int value, std::span<const int> bounds);
};
