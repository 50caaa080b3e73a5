/*
 * Hands measures straight to a single history row, without a list or a page, and reads back its
 * texts, style names, state and icon. Category and zone depend on the current profile as well as
 * on the measure, so the fixture sets a man of 30 first and one test changes the age between two
 * renderings. The row is reused within a test, as a list reuses its rows, so nothing of the
 * previous measure may remain. The last test calls the date formatter on its own, under a
 * different system language for each case.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "platform/locale/LocaleDateFormat.hpp"
#include "platform/services/SystemInformation.hpp"
#include "platform/views/Image.hpp"
#include "platform/views/Label.hpp"
#include "renderers/history/HistoryListItemRenderer.hpp"
#include "skins/ApplicationStyleSheet.hpp"

namespace {

using screens_tests::ScreensFixture;

// Builds a record in memory without storing it, so the stored history stays empty and cannot
// influence the training zones.
PulseMeasureCollection::Record measure(int type, int value, std::string comment = "") {
    auto record = std::make_shared<PulseMeasureVO>();
    record->HRType = type;
    record->HRValue = value;
    record->comment = std::move(comment);
    record->timestamp = ScreensFixture::nowMs();
    return record;
}

class HistoryListItemRendererTest : public ::testing::Test {
protected:
    HistoryListItemRendererTest() {
        // The style sheet is applied before the row is initialized, since the tests read style
        // names and a colour that comes from them.
        ApplicationStyleSheet::apply();
        fixture.setProfile(30, GendersEnum::MALE);
        row->initialize();
    }
    void show(const PulseMeasureCollection::Record& record) { row->setData(std::any(record), 0); }

    // Declared before the row, so the application is there when the row is made and is destroyed
    // only after it.
    ScreensFixture fixture;
    std::shared_ptr<HistoryListItemRenderer> row = std::make_shared<HistoryListItemRenderer>();
};

// A value equal to a bound belongs to the category below it: 54 is still excellent and 55 is very
// good, 81 is slightly high and 82 is high.
TEST_F(HistoryListItemRendererTest, RestingValueTakesTheCategoryOfTheInclusiveBound) {
    // A man of 30: bounds 54, 65, 70, 74, 81.
    const struct {
        int value;
        const char* label;
        const char* styleName;
    } cases[] = {
        {54, "Excellent HR", "historyValueExcellentLabel"},   {55, "Very good HR", "historyValueVeryGoodLabel"},
        {70, "Good HR", "historyValueGoodLabel"},             {74, "Average HR", "historyValueAverageLabel"},
        {81, "Slightly high HR", "historyValuePoorLabel"},    {82, "high HR", "historyValueVeryPoorLabel"},
    };
    for (const auto& c : cases) {
        show(measure(HRTypeEnum::RESTING, c.value));
        EXPECT_EQ(row->HRValue()->text(), std::to_string(c.value));
        EXPECT_EQ(row->feedBackLabel()->text(), c.label) << c.value;
        EXPECT_EQ(row->HRValue()->styleName(), c.styleName) << c.value;
        EXPECT_EQ(row->currentState(), HistoryListItemRenderer::RESTING_STATE);
    }
    EXPECT_EQ(row->HRunit()->text(), "bpm");
}

// The upper zone bound is inclusive too, so 171 and 172 fall on either side of it.
TEST_F(HistoryListItemRendererTest, TrainingValueAtTheLastZoneBoundIsAnaerobicAndAboveItRedLine) {
    // Maximum 220 - 30 = 190, no resting measure: z3 = trunc(190 * 0.9) = 171.
    show(measure(HRTypeEnum::TRAINING, 171));
    EXPECT_EQ(row->feedBackLabel()->text(), "Anaerobic Zone");
    EXPECT_EQ(row->HRValue()->styleName(), "historyValueHardLabel");
    show(measure(HRTypeEnum::TRAINING, 172));
    EXPECT_EQ(row->feedBackLabel()->text(), "Red Line Zone");
    EXPECT_EQ(row->HRValue()->styleName(), "historyValueMaximunLabel");
    EXPECT_EQ(row->currentState(), HistoryListItemRenderer::TRAINING_STATE);
}

TEST_F(HistoryListItemRendererTest, ReusedRowChangesIconLabelAndStyleTogether) {
    show(measure(HRTypeEnum::TRAINING, 100));
    const auto trainingIcon = row->typeIcon()->content();
    EXPECT_EQ(row->feedBackLabel()->text(), "Healthy Heart Zone");
    // 60 lies above 54 and not above 65, hence "Very good HR". Icon, label and style must all
    // leave the training state together.
    show(measure(HRTypeEnum::RESTING, 60));
    EXPECT_EQ(row->currentState(), HistoryListItemRenderer::RESTING_STATE);
    EXPECT_NE(row->typeIcon()->content(), trainingIcon);
    EXPECT_EQ(row->feedBackLabel()->text(), "Very good HR");
    EXPECT_EQ(row->HRValue()->styleName(), "historyValueVeryGoodLabel");
    // The colour of the value follows its style name.
    EXPECT_EQ(row->HRValue()->getStyleColor("color"), 0x6C9000u);
}

TEST_F(HistoryListItemRendererTest, SameRecordIsRenderedAgainWithItsNewCommentAndTheCurrentProfile) {
    // 56 is chosen to change category with age: at 30 it is above the first bound of 54, at 40 it
    // equals the first bound of 56.
    const auto record = measure(HRTypeEnum::RESTING, 56);
    show(record);
    EXPECT_EQ(row->commentLabel()->text(), "");
    EXPECT_EQ(row->feedBackLabel()->text(), "Very good HR");
    EXPECT_FALSE(row->dateLabel()->text().empty());

    record->comment = "after the run";
    fixture.setProfile(40, GendersEnum::MALE);  // bounds 56, 66, 70, 75, 82
    // The very same record is set again, so a row that skipped data it already holds would keep
    // the old comment and category.
    show(record);
    EXPECT_EQ(row->commentLabel()->text(), "after the run");
    EXPECT_EQ(row->feedBackLabel()->text(), "Excellent HR");
}

TEST_F(HistoryListItemRendererTest, NoRecordChangesNothing) {
    show(measure(HRTypeEnum::RESTING, 60, "kept"));
    // An empty value holds no record; the row keeps what it showed and does not clear itself.
    row->setData(std::any(), 0);
    EXPECT_EQ(row->commentLabel()->text(), "kept");
    EXPECT_EQ(row->HRValue()->text(), "60");
}

// The day as the settings screen writes the birth date in the device's language, then the time on that
// language's clock. 4 January tells the day from the month; 17:05 tells a 12-hour clock from a 24-hour one.
TEST(HistoryListItemRendererDate, WritesTheLocalDateAndTimeInTheDevicesLanguage) {
    const struct {
        const char* language;
        const char* written;
    } cases[] = {
        {"zh-CN", "2027年1月4日 17:05"},      {"de", "04.01.2027, 17:05"},     {"en", "Jan 4, 2027, 5:05\u202fPM"},
        {"es", "4 ene 2027, 17:05"},          {"fr", "4 janv. 2027, 17:05"},   {"it", "4 gen 2027, 17:05"},
        {"ja", "2027/01/04 17:05"},           {"ko", "2027. 1. 4. 오후 5:05"}, {"pt", "4 de jan. de 2027, 17:05"},
        {"ru", "4 янв. 2027\u202fг., 17:05"},
    };
    // Noon plus 5 hours and 5 minutes: 305 minutes, or 18,300,000 milliseconds, which makes 17:05
    // local time.
    const double afternoon = ScreensFixture::localNoon(2027, 1, 4) + (5 * 60 + 5) * 60 * 1000.0;
    for (const auto& c : cases) {
        platform::SystemInformation::setOverrides({.systemLanguage = c.language});
        const std::string written = HistoryListItemRenderer::dateTimeFormatter(afternoon);
        EXPECT_EQ(written, c.written) << c.language;
        // The day part must match the shared day format exactly, so the two cannot drift apart in
        // any of these languages.
        EXPECT_TRUE(written.starts_with(platform::LocaleDateFormat::formatDay(afternoon, c.language))) << written;
    }
    // The override is global and would otherwise leave the last language set for the tests that
    // follow.
    platform::SystemInformation::clearOverrides();
    // A missing timestamp gives an empty text, not the date of time zero.
    EXPECT_EQ(HistoryListItemRenderer::dateTimeFormatter(std::nullopt), "");
}

}  // namespace
