/*
 * Finds resting heart rate ranges by age and gender, computes training bounds and places a value
 * among bounds. The functions keep no state between calls.
 */
#include "framework/toolbox/healthtools/HeartRate.hpp"

#include "framework/toolbox/enum/GendersEnum.hpp"

const HeartRate::RestingRange* HeartRate::getRestingHeartRateRanges(int age, int gender) {
    static constexpr std::array<const RestingRange*, 6> male = {&MALE_RESTING_HRATE_RANGE1, &MALE_RESTING_HRATE_RANGE2,
                                                                &MALE_RESTING_HRATE_RANGE3, &MALE_RESTING_HRATE_RANGE4,
                                                                &MALE_RESTING_HRATE_RANGE5, &MALE_RESTING_HRATE_RANGE6};
    static constexpr std::array<const RestingRange*, 6> female = {
        &FEMALE_RESTING_HRATE_RANGE1, &FEMALE_RESTING_HRATE_RANGE2, &FEMALE_RESTING_HRATE_RANGE3,
        &FEMALE_RESTING_HRATE_RANGE4, &FEMALE_RESTING_HRATE_RANGE5, &FEMALE_RESTING_HRATE_RANGE6};
    // Ages below the first limit have no range, so callers must expect null.
    if (age < RESTING_HRATE_AGE_RANGE[0]) return nullptr;
    // Entry band + 1 is the highest age of a band, itself included; ages above the last entry stay
    // in the last band. The age table must not exceed six entries, or band would run past the
    // arrays above.
    size_t band = 0;
    while (band + 1 < RESTING_HRATE_AGE_RANGE.size() && age > RESTING_HRATE_AGE_RANGE[band + 1]) ++band;
    // Any code other than MALE selects the female ranges.
    return gender == GendersEnum::MALE ? male[band] : female[band];
}

// A rest of -1 selects plain shares of max: 185 * 0.7 = 129.5 becomes 129, as the cast drops the
// fraction. Otherwise the shares apply to the reserve above rest: max 190 and rest 60 give 60 +
// 130 * 0.85 = 170.5, so 170.
HeartRate::TrainingRange HeartRate::getTraningHeartRateRanges(int max, int rest) {
    TrainingRange bounds{};
    if (rest == -1) {
        static constexpr std::array<double, 4> ofMaximum = {0.6, 0.7, 0.8, 0.9};
        for (size_t i = 0; i < bounds.size(); ++i) bounds[i] = static_cast<int>(max * ofMaximum[i]);
    } else {
        static constexpr std::array<double, 4> ofReserve = {0.6, 0.7, 0.85, 0.9};
        for (size_t i = 0; i < bounds.size(); ++i) bounds[i] = static_cast<int>(rest + (max - rest) * ofReserve[i]);
    }
    return bounds;
}

// Bounds must ascend and are included: with 114, 133, 152, 171 a value of 114 gives 0, 115 gives 1
// and 172 gives 4, the number of bounds.
int HeartRate::classify(int value, std::span<const int> bounds) {
    for (size_t index = 0; index < bounds.size(); ++index)
        if (value <= bounds[index]) return static_cast<int>(index);
    return static_cast<int>(bounds.size());
}
