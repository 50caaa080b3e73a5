#pragma once

#include <vector>

// The bounds a heart rate of a type is judged by for the current user, from the profile and the
// settings as they are now (age today, gender, maximum and resting heart rate), not as they were on
// the day of the measure: the five resting category bounds, or the four training zone bounds. Empty
// for a resting rate when the user is younger than the resting table's first age.
class UserHeartRateBounds {
public:
    UserHeartRateBounds() = delete;

    static std::vector<int> of(int hrType);
};
