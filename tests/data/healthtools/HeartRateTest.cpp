// The reference ranges: resting rows by age band and gender, training zones in double precision,
// and the one classification rule.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/toolbox/healthtools/HeartRate.hpp"

namespace data_tests {
namespace {

using ::testing::ElementsAre;

// The rows are compared by address, so the lookup has to return a pointer to the table itself; a
// copy holding the same numbers would fail.
TEST(HeartRate, AgeBandsPickTheirRowAndAnyGenderButMaleIsFemale) {
    // The ages sit on the edges of the bands: 25 is still in the first row and 26 opens the
    // second, 65 closes the fifth and 66 opens the last. Below 18 there is no row and the result
    // is null.
    const std::pair<int, const HeartRate::RestingRange*> maleRows[] = {
        {17, nullptr},
        {18, &HeartRate::MALE_RESTING_HRATE_RANGE1},
        {25, &HeartRate::MALE_RESTING_HRATE_RANGE1},
        {26, &HeartRate::MALE_RESTING_HRATE_RANGE2},
        {45, &HeartRate::MALE_RESTING_HRATE_RANGE3},
        {55, &HeartRate::MALE_RESTING_HRATE_RANGE4},
        {65, &HeartRate::MALE_RESTING_HRATE_RANGE5},
        {66, &HeartRate::MALE_RESTING_HRATE_RANGE6},
        {100, &HeartRate::MALE_RESTING_HRATE_RANGE6},
    };
    for (const auto& [age, row] : maleRows) EXPECT_EQ(HeartRate::getRestingHeartRateRanges(age, 0), row) << age;
    EXPECT_EQ(HeartRate::getRestingHeartRateRanges(30, 1), &HeartRate::FEMALE_RESTING_HRATE_RANGE2);
    EXPECT_EQ(HeartRate::getRestingHeartRateRanges(30, 7), &HeartRate::FEMALE_RESTING_HRATE_RANGE2);
    EXPECT_EQ(HeartRate::getRestingHeartRateRanges(70, -1), &HeartRate::FEMALE_RESTING_HRATE_RANGE6);
    EXPECT_EQ(HeartRate::getRestingHeartRateRanges(17, 1), nullptr);
}

TEST(HeartRate, RestingTablesHoldTheReferenceBounds) {
    EXPECT_THAT(HeartRate::MALE_RESTING_HRATE_RANGE1, ElementsAre(55, 65, 69, 73, 81));
    EXPECT_THAT(HeartRate::MALE_RESTING_HRATE_RANGE4, ElementsAre(57, 67, 71, 76, 83));
    EXPECT_THAT(HeartRate::MALE_RESTING_HRATE_RANGE6, ElementsAre(55, 65, 69, 73, 79));
    EXPECT_THAT(HeartRate::FEMALE_RESTING_HRATE_RANGE1, ElementsAre(60, 69, 73, 78, 84));
    EXPECT_THAT(HeartRate::FEMALE_RESTING_HRATE_RANGE5, ElementsAre(59, 68, 73, 77, 83));
    EXPECT_THAT(HeartRate::FEMALE_RESTING_HRATE_RANGE6, ElementsAre(59, 68, 72, 76, 84));
}

// 170 x 0.7 comes out just under 119 in double precision, and so on: the product decides.
TEST(HeartRate, TrainingZonesAreTruncatedDoubleProducts) {
    struct Case {
        int max;
        int rest;
        HeartRate::TrainingRange bounds;
    };
    // With -1 no resting rate counts and the bounds are 0.6, 0.7, 0.8 and 0.9 of the maximum. From
    // 0 up, the factors 0.6, 0.7, 0.85 and 0.9 apply to maximum minus rest, and rest is added
    // before the cut: 190 and 60 give 130 x 0.85 + 60 = 170.5, so 170. A rest above the maximum
    // makes the bounds fall instead of rise.
    const Case cases[] = {
        {190, -1, {114, 133, 152, 171}},  {190, 60, {138, 151, 170, 177}}, {190, 0, {114, 133, 161, 171}},
        {170, -1, {102, 118, 136, 153}},  {180, -1, {108, 125, 144, 162}}, {150, 160, {154, 153, 151, 151}},
        {150, 150, {150, 150, 150, 150}},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(HeartRate::getTraningHeartRateRanges(testCase.max, testCase.rest), testCase.bounds)
            << testCase.max << " / " << testCase.rest;
}

TEST(HeartRate, EachBoundBelongsToTheCategoryItCloses) {
    // The lookup can return null, so this dereference relies on age 30 having a row.
    const auto& man30 = *HeartRate::getRestingHeartRateRanges(30, 0);
    EXPECT_THAT(man30, ElementsAre(54, 65, 70, 74, 81));
    // The category is the number of bounds strictly below the value: 65 has only 54 below it and
    // gives 1, 66 has two and gives 2. Five bounds therefore yield 0 to 5.
    const std::pair<int, int> resting[] = {{40, 0}, {54, 0}, {55, 1}, {65, 1}, {66, 2}, {74, 3}, {81, 4}, {82, 5}};
    for (const auto& [value, category] : resting) EXPECT_EQ(HeartRate::classify(value, man30), category) << value;

    const auto zones = HeartRate::getTraningHeartRateRanges(190);
    // The same rule over four bounds yields 0 to 4; 172 lies above the last one, 171.
    const std::pair<int, int> training[] = {{114, 0}, {115, 1}, {152, 2}, {171, 3}, {172, 4}};
    for (const auto& [value, zone] : training) EXPECT_EQ(HeartRate::classify(value, zones), zone) << value;
}

}  // namespace
}  // namespace data_tests
