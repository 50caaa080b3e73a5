#pragma once

#include "framework/toolbox/healthtools/HeartRate.hpp"

#include <vector>

// The bounds a heart rate of a type is judged by for the current user, from the profile and the
// settings as they are now (age today, gender, maximum and resting heart rate), not as they were on
// the day of the measure: the five resting category bounds, or the four training zone bounds. Every
// screen and share text takes them from here, so a measure is judged alike everywhere.
class UserHeartRateBounds {
public:
    UserHeartRateBounds() = delete;

    static std::vector<int> of(int hrType);
    // The user's resting row; under the resting table's first age, which the settings screen's birth
    // date cannot give, the first row.
    static HeartRate::RestingRange resting();
    // The user's training zones, from the maximum and resting heart rates the settings give now.
    static HeartRate::TrainingRange training();
};
