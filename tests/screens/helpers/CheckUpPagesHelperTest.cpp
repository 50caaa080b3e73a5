// The check-up result pages: the category of a resting value, its pages personalised for the user
// and followed by the general pages, and the zone page of a training value.
#include "helpers/CheckUpPagesHelper.hpp"

#include "ScreensFixture.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "models/CheckUpPagesModel.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

// Upper bounds of the first five categories, best first; a value above the last falls in the
// sixth.
constexpr HeartRate::RestingRange man30 = {54, 65, 70, 74, 81};

TEST(CheckUpPagesHelper, RestingCategoryKeyTakesTheFirstBoundNotExceeded) {
    // Bounds are inclusive: 54 is still EXCELLENT, while 55 exceeds 54 but not 65 and is VERYGOOD.
    // 82 exceeds all five and is VERYPOOR. There is no lower limit.
    const std::pair<int, const char*> cases[] = {{30, "EXCELLENT"}, {54, "EXCELLENT"}, {55, "VERYGOOD"},
                                                 {70, "GOOD"},      {74, "AVERAGE"},   {81, "POOR"},
                                                 {82, "VERYPOOR"},  {200, "VERYPOOR"}};
    for (const auto& [value, key] : cases) EXPECT_EQ(CheckUpPagesHelper::restingCategoryKey(value, man30), key) << value;
}

TEST(CheckUpPagesHelper, PersonaliseReplacesEveryPlaceholderInTextsAndAttributes) {
    // Placeholders stand in attributes as well as texts, one is repeated, and there are two pages,
    // so replacing only the first occurrence or the first page would fail.
    const auto document = platform::XmlDocument::parse(
        "<summary><page bgColor=\"[valueKey5]\" horizontalAlign=\"[genderKey]\"><elements>"
        "<element type=\"text\" label=\"[valueKey2]\">[genderKey] of [ageKey]: [valueKey1] [valueKey2] [valueKey3] "
        "[valueKey4] [valueKey5], again [valueKey2]</element></elements></page>"
        "<page><elements><element>[ageKey][ageKey]</element></elements></page></summary>");
    ASSERT_TRUE(document);
    const auto pages = document->root().children("page");

    const auto forMen = CheckUpPagesHelper::checkupXMLListPersonalize(pages, GendersEnum::MALE, 30, man30, "men", "women");
    ASSERT_EQ(forMen.size(), 2u);
    EXPECT_EQ(forMen[0]->elementsList[0].data, "men of 30: 54 65 70 74 81, again 65");
    EXPECT_EQ(forMen[0]->elementsList[0].label, "65");
    EXPECT_EQ(forMen[0]->horizontalAlign, "men");
    // The attribute becomes "81" before the page is read, and so is taken as a decimal colour.
    EXPECT_EQ(forMen[0]->bgColor, 81u);
    EXPECT_EQ(forMen[1]->elementsList[0].data, "3030");

    // The word holds characters that are special in markup and must reach the record unchanged, in
    // the text and in the attribute.
    const auto forWomen =
        CheckUpPagesHelper::checkupXMLListPersonalize(pages, GendersEnum::FEMALE, 30, man30, "men", "women \"& <co>");
    EXPECT_EQ(forWomen[0]->elementsList[0].data.substr(0, 17), "women \"& <co> of ");
    EXPECT_EQ(forWomen[0]->horizontalAlign, "women \"& <co>");
    // With gender 7 and an empty women's word the alignment ends up empty and falls back to
    // "left"; the men's word is not used.
    EXPECT_EQ(CheckUpPagesHelper::checkupXMLListPersonalize(pages, 7, 30, man30, "men", "")[0]->horizontalAlign, "left");
}

TEST(CheckUpPagesHelper, RestingPagesAreTheCategorysPagesThenTheGeneralPagesOnce) {
    // Sets up the English configuration that the expected texts below come from.
    ScreensFixture app;
    const auto& general = CheckUpPagesModel::getInstance().pagesList();
    ASSERT_FALSE(general.empty());
    // The second round shows that a call leaves nothing behind: the result is again one category
    // page and the general pages, not longer.
    for (int round = 0; round < 2; ++round) {
        const auto pages = CheckUpPagesHelper::restingPages(54, GendersEnum::MALE, 30, man30);
        ASSERT_EQ(pages.size(), 1 + general.size());
        EXPECT_EQ(pages[0]->elementsList[0].data, "Excellent");
        EXPECT_EQ(pages[0]->elementsList[1].data.substr(0, 60),
                  "For men aged 30, a resting heart rate of 54 bpm or less is e");
        EXPECT_EQ(pages[0]->bgColor, 0x33B5E5u);
        // The general pages are the model's own records, in its order.
        for (size_t index = 0; index < general.size(); ++index) EXPECT_EQ(pages[1 + index], general[index]);
    }
    constexpr HeartRate::RestingRange woman30 = {59, 68, 72, 76, 82};
    // 83 lies above the last bound, so the text names 82 as a limit exceeded, not as one kept.
    const auto veryPoor = CheckUpPagesHelper::restingPages(83, GendersEnum::FEMALE, 30, woman30);
    EXPECT_EQ(veryPoor[0]->elementsList[0].data, "High");
    EXPECT_EQ(veryPoor[0]->elementsList[1].data.substr(0, 63),
              "For women aged 30, a resting heart rate above 82 bpm is high. M");
}

TEST(CheckUpPagesHelper, TrainingPagesAreTheFiveZonesAndTheValueTurnsToItsZone) {
    ScreensFixture app;
    const auto pages = CheckUpPagesHelper::trainingPages();
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(pages[0]->elementsList[0].data, "Healthy Heart Zone");
    EXPECT_EQ(pages[4]->elementsList[0].data, "Red Line Zone");
    constexpr HeartRate::TrainingRange zones = {114, 133, 152, 171};
    // Four inclusive bounds make five zones: 114 is still zone 0, 115 is zone 1, and 172 exceeds
    // them all and is zone 4.
    const std::pair<int, int> cases[] = {{114, 0}, {115, 1}, {133, 1}, {152, 2}, {171, 3}, {172, 4}};
    for (const auto& [value, page] : cases) EXPECT_EQ(CheckUpPagesHelper::trainingPageIndex(value, zones, 5), page) << value;
    // The index is held within the pages there are: zone 4 becomes 2 with three pages, and stays
    // at 0 with none instead of turning negative.
    EXPECT_EQ(CheckUpPagesHelper::trainingPageIndex(172, zones, 3), 2);
    EXPECT_EQ(CheckUpPagesHelper::trainingPageIndex(172, zones, 0), 0);
}

}  // namespace
}  // namespace screens_tests
