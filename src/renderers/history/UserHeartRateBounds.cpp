/*
 * Asks HeartRate for the bounds that fit the user's profile and copies either table into a plain
 * vector.
 */
#include "renderers/history/UserHeartRateBounds.hpp"

#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/healthtools/HeartRate.hpp"
#include "models/persitent/UserModel.hpp"

std::vector<int> UserHeartRateBounds::of(int hrType) {
    const auto& user = UserModel::getInstance();
    if (hrType == HRTypeEnum::RESTING) {
        const auto* range = HeartRate::getRestingHeartRateRanges(user.getUserAge(), user.userProfileVO()->gender);
        // Callers must be ready for an empty list.
        if (!range) return {};
        return {range->begin(), range->end()};
    }
    // Any type other than RESTING ends up here.
    const auto range = HeartRate::getTraningHeartRateRanges(user.getHRMax(), user.getRestingHRMean());
    return {range.begin(), range.end()};
}
