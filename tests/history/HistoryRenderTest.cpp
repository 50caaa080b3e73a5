// The history screens painted offscreen, checked at chosen pixels.
#include <gtest/gtest.h>

#include "HistoryFixture.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Image.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/List.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "helpers/UserHeartRateBounds.hpp"
#include "platform/views/TextInput.hpp"
#include "renderers/history/HistoryListItemRenderer.hpp"
#include "support/KeptPicture.hpp"
#include "support/PixelColor.hpp"
#include "support/QtTestApplication.hpp"
#include "TextShownWhole.hpp"
#include "views/history/DetailHistoryView.hpp"
#include "views/history/HistoryView.hpp"

#include <QImage>

#include <cstdlib>
#include <set>

namespace history_tests {
namespace {

// Whether the pixel is the colour, give or take the antialiasing of an edge.
::testing::AssertionResult near(const QImage& picture, int x, int y, uint32_t color, int tolerance = 24) {
    const uint32_t pixel = picture.pixel(x, y) & 0xFFFFFF;
    for (int shift : {16, 8, 0}) {
        const int have = static_cast<int>((pixel >> shift) & 0xFF), want = static_cast<int>((color >> shift) & 0xFF);
        if (std::abs(have - want) > tolerance)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex << pixel
                                                 << ", not 0x" << color;
    }
    return ::testing::AssertionSuccess();
}

class HistoryRenderTest : public HistoryFixture {
protected:
    HistoryRenderTest() {
        testing_support::ensureQtApplication();
        ApplicationStyleSheet::apply();
        app.setProfile(30, GendersEnum::MALE);
    }
    QImage paint() { return platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222); }

    // Text measured with the fonts it is painted in, as in the application's window.
    platform::QtRasterizer rasterizer;
};

TEST_F(HistoryRenderTest, RowsOnTheirBackgroundAndTheDetailGaugeInTheRestingColours) {
    for (int value : {58, 66, 72}) app.storeMeasure(HRTypeEnum::RESTING, value);
    navigator->setFirstView([] { return std::make_shared<HistoryView>(); });
    settle();
    const QImage list = paint();
    // The light row background under the chart, over the dim screen below the last row.
    EXPECT_TRUE(near(list, 300, 260, 0xEEEEEE, 20));
    EXPECT_FALSE(near(list, 300, 460, 0xEEEEEE, 20));

    auto view = std::dynamic_pointer_cast<HistoryView>(navigator->activeView());
    tap(view->measureList()->rendererAt(0));
    app.runtime.advance(4000);
    settle();
    const QImage detail = paint();
    // A man of 30: 40 to 90, excellent up to 54 on the left, very poor above 81 on the right.
    EXPECT_TRUE(near(detail, 40, 70, 0x33B5E5));
    EXPECT_TRUE(near(detail, 285, 70, 0xCC0000));
}

// How much of an icon's box its colour fills: the share of the box's pixels, and the share of the box's
// width and height that the coloured pixels span.
struct IconInk {
    double area = 0, width = 0, height = 0;
};
IconInk inkOf(const QImage& picture, const platform::UIComponent& icon, uint32_t color) {
    const auto corner = icon.localToGlobal({0, 0});
    const QRect box(int(corner.x), int(corner.y), int(icon.layoutWidth()), int(icon.layoutHeight()));
    QRect inked;
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (testing_support::pixelIs(picture, x, y, color, 60)) {
                ++count;
                inked |= QRect(x, y, 1, 1);
            }
    return {double(count) / (box.width() * box.height()), double(inked.width()) / box.width(),
            double(inked.height()) / box.height()};
}

// The resting icon is a crescent moon drawn whole at its size in the rows and in the action bar's
// button: as wide as most of its box and filling a good share of it, not a thin sliver.
TEST_F(HistoryRenderTest, TheRestingIconIsAWholeCrescentInTheRowsAndTheActionBar) {
    app.storeMeasure(HRTypeEnum::TRAINING, 140);
    app.storeMeasure(HRTypeEnum::RESTING, 62);
    navigator->setFirstView([] { return std::make_shared<HistoryView>(); });
    settle();
    auto view = std::dynamic_pointer_cast<HistoryView>(navigator->activeView());
    ASSERT_EQ(view->HRType(), HRTypeEnum::RESTING);
    const auto row = std::dynamic_pointer_cast<HistoryListItemRenderer>(view->measureList()->rendererAt(0));
    ASSERT_TRUE(row);
    const QImage list = paint();
    testing_support::keepPicture(list, "history-resting-icon-row");
    const auto inRow = inkOf(list, *row->typeIcon(), 0x33B5E5);
    EXPECT_GE(inRow.width, 0.6);
    EXPECT_GE(inRow.height, 0.8);
    EXPECT_GE(inRow.area, 0.25);

    tap(view->toggleTypeButton());
    ASSERT_EQ(view->HRType(), HRTypeEnum::TRAINING);
    const QImage training = paint();
    testing_support::keepPicture(training, "history-resting-icon-action-bar");
    const auto inBar = inkOf(training, *view->toggleTypeButton()->iconDisplay(), 0xFFFFFF);
    EXPECT_GE(inBar.width, 0.6);
    EXPECT_GE(inBar.height, 0.8);
    EXPECT_GE(inBar.area, 0.25);
}

// Rows and the detail page in each language: every category and zone label, its value and the
// comment's prompt are shown whole and readable.
class HistoryTextsRender : public HistoryFixture, public ::testing::WithParamInterface<std::string> {
protected:
    HistoryTextsRender() : HistoryFixture(GetParam()) {
        testing_support::ensureQtApplication();
        ApplicationStyleSheet::apply();
        app.setProfile(30, GendersEnum::MALE);
    }
    QImage paint() { return platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222); }
    static QRect boxOf(const platform::UIComponent& part) {
        const auto corner = part.localToGlobal({0, 0});
        return {int(corner.x), int(corner.y), int(part.layoutWidth()), int(part.layoutHeight())};
    }
    // A stored measure's detail page, opened by a tap on its row.
    std::shared_ptr<DetailHistoryView> openTheDetailOfAMeasure() {
        app.storeMeasure(HRTypeEnum::RESTING, 62);
        navigator->setFirstView([] { return std::make_shared<HistoryView>(); });
        settle();
        auto view = std::dynamic_pointer_cast<HistoryView>(navigator->activeView());
        tap(view->measureList()->rendererAt(0));
        return std::dynamic_pointer_cast<DetailHistoryView>(navigator->activeView());
    }
    platform::QtRasterizer rasterizer;
};

TEST_P(HistoryTextsRender, EveryCategoryAndZoneLabelFitsItsRow) {
    auto row = std::make_shared<HistoryListItemRenderer>();
    root->addChild(row);
    row->initialize();
    row->setLayoutSize(320, HistoryListItemRenderer::ROW_HEIGHT);
    // A man of 30: resting bounds 54, 65, 70, 74, 81; a value in each category, then in each zone.
    std::vector<std::pair<int, int>> measures;
    for (int value : {50, 60, 68, 72, 78, 85}) measures.emplace_back(HRTypeEnum::RESTING, value);
    const auto zones = UserHeartRateBounds::of(HRTypeEnum::TRAINING);
    ASSERT_EQ(zones.size(), 4u);
    for (int value : {zones[0], zones[1], zones[2], zones[3], zones[3] + 5})
        measures.emplace_back(HRTypeEnum::TRAINING, value);
    std::set<std::string> labels;
    for (const auto& [type, value] : measures) {
        auto record = std::make_shared<PulseMeasureVO>();
        record->HRType = type;
        record->HRValue = value;
        record->timestamp = screens_tests::ScreensFixture::nowMs();
        row->setData(std::any(PulseMeasureCollection::Record(record)), 0);
        platform::UIComponent::validateNow();
        const QImage picture = paint();
        const auto& label = *row->feedBackLabel();
        labels.insert(label.text());
        EXPECT_TRUE(screens_tests::shownWhole(label));
        EXPECT_GE(testing_support::inkContrast(picture, boxOf(label)), 4.5) << label.text();
        // The value wears the colour of its category or zone, and still reads on the row's card.
        EXPECT_GE(testing_support::inkContrast(picture, boxOf(*row->HRValue())), 3.0) << label.text();
    }
    EXPECT_EQ(labels.size(), measures.size());  // each its own label
    root->removeChild(*row);
}

// The date and time stay whole on their line of the row in every month, the late evening writing the
// longest hour on a 12-hour clock; and the list shows its rows so.
TEST_P(HistoryTextsRender, TheDateAndTimeOfEveryMonthFitTheirRow) {
    auto row = std::make_shared<HistoryListItemRenderer>();
    root->addChild(row);
    row->initialize();
    row->setLayoutSize(320, HistoryListItemRenderer::ROW_HEIGHT);
    for (int month = 1; month <= 12; ++month) {
        auto record = std::make_shared<PulseMeasureVO>();
        record->HRType = HRTypeEnum::RESTING;
        record->HRValue = 62;
        record->timestamp = screens_tests::ScreensFixture::localNoon(2026, month, 28) + (10 * 60 + 58) * 60 * 1000.0;
        row->setData(std::any(PulseMeasureCollection::Record(record)), 0);
        platform::UIComponent::validateNow();
        EXPECT_TRUE(screens_tests::shownWhole(*row->dateLabel()));
        EXPECT_EQ(row->dateLabel()->textField()->lines().size(), 1u) << row->dateLabel()->text();
        EXPECT_LE(row->dateLabel()->localToGlobal({row->dateLabel()->layoutWidth(), 0}).x, row->layoutWidth());
    }
    root->removeChild(*row);

    for (int value : {58, 66, 72}) app.storeMeasure(HRTypeEnum::RESTING, value);
    navigator->setFirstView([] { return std::make_shared<HistoryView>(); });
    settle();
    testing_support::keepPicture(paint(), "history-list-" + GetParam());
    auto view = std::dynamic_pointer_cast<HistoryView>(navigator->activeView());
    const auto shown = std::dynamic_pointer_cast<HistoryListItemRenderer>(view->measureList()->rendererAt(0));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->dateLabel()->text(), HistoryListItemRenderer::dateTimeFormatter(app.nowMs()));
    EXPECT_TRUE(screens_tests::shownWhole(*shown->dateLabel()));
}

TEST_P(HistoryTextsRender, TheCommentPromptFitsTheDetailPage) {
    const auto detail = openTheDetailOfAMeasure();
    ASSERT_TRUE(detail);
    const auto& prompt = *detail->commentInput()->display();
    ASSERT_FALSE(prompt.text().empty());
    EXPECT_EQ(prompt.text(), detail->commentInput()->prompt());
    EXPECT_TRUE(screens_tests::shownWhole(prompt));
    EXPECT_GE(testing_support::inkContrast(paint(), boxOf(prompt)), 3.0) << prompt.text();
}

// Quit, Update and Delete stand side by side inside the page's margins, each word whole on its button.
TEST_P(HistoryTextsRender, TheActionButtonsStayInsideTheContentArea) {
    const auto detail = openTheDetailOfAMeasure();
    ASSERT_TRUE(detail);
    testing_support::keepPicture(paint(), "history-detail-" + GetParam());
    const auto& content = *detail->commentInput();
    const double left = content.localToGlobal({0, 0}).x, right = content.localToGlobal({content.layoutWidth(), 0}).x;
    ASSERT_GT(left, 0);
    for (const auto* button : {detail->btnQuit().get(), detail->btnUpdate().get(), detail->btnDelete().get()}) {
        EXPECT_GE(button->localToGlobal({0, 0}).x, left) << button->label();
        EXPECT_LE(button->localToGlobal({button->layoutWidth(), 0}).x, right) << button->label();
        EXPECT_TRUE(screens_tests::shownWhole(*button->labelDisplay()));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, HistoryTextsRender,
                         ::testing::ValuesIn(screens_tests::ScreensFixture::LANGUAGES),
                         screens_tests::ScreensFixture::languageName);

}  // namespace
}  // namespace history_tests
