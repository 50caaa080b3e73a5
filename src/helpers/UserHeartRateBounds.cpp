/*
 * Turns the current user's age, gender and heart rate settings into the bounds for one type, by
 * asking the HeartRate tables anew at each call.
 */
#include "helpers/UserHeartRateBounds.hpp"

#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "models/persitent/UserModel.hpp"

HeartRate::RestingRange UserHeartRateBounds::resting() {
    const auto& user = UserModel::getInstance();
    const int gender = user.userProfileVO()->gender;
    const auto* row = HeartRate::getRestingHeartRateRanges(user.getUserAge(), gender);
    // A null row means no range fits the age; the table's own first age then stands in.
    return row ? *row : *HeartRate::getRestingHeartRateRanges(HeartRate::RESTING_HRATE_AGE_RANGE[0], gender);
}

HeartRate::TrainingRange UserHeartRateBounds::training() {
    const auto& user = UserModel::getInstance();
    return HeartRate::getTraningHeartRateRanges(user.getHRMax(), user.getRestingHRMean());
}

std::vector<int> UserHeartRateBounds::of(int hrType) {
    if (hrType == HRTypeEnum::RESTING) {
        const auto range = resting();
        return {range.begin(), range.end()};
    }
    // Reached by every type other than RESTING, not by TRAINING alone.
    const auto range = training();
    return {range.begin(), range.end()};
}
