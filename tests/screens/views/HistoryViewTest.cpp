// The history screen and its rows: the type shown, the empty advice, the rows' labels and the chart.
#include "views/HistoryView.hpp"

#include "TabsFixture.hpp"
#include "framework/gui/medicalLineChart/MedicalLineChart.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/ViewEvents.hpp"
#include "platform/views/List.hpp"
#include "renderers/HistoryListItemRenderer.hpp"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

// Stores measures through the fixture, opens the history tab and reads back what the screen makes
// of them: its state, title, rows and chart. Measures are stored before the tab is opened, as the
// tests read the screen straight after `open()`. The last test needs no screen and asks the row
// renderer's static `feedbackOf` directly.
constexpr int R = HRTypeEnum::RESTING;
constexpr int T = HRTypeEnum::TRAINING;

class HistoryViewTest : public TabsFixture {
protected:
    HistoryViewTest() {
        app.setProfile(30, 0, false, 190);  // resting 54, 65, 70, 74, 81; zones from 190 and the resting mean
        showTabs(Tabs::HISTORY, [] { return std::make_shared<HistoryView>(); });
    }
    // This name hides the base's template, hence the qualified call.
    std::shared_ptr<HistoryView> open() { return TabsFixture::open<HistoryView>(Tabs::HISTORY); }
    // Gives value and category joined by a space, such as "54 Excellent HR". A row without a
    // renderer gives an empty text, so the comparison fails instead of a null pointer being read.
    std::string rowLabel(const HistoryView& view, size_t row) {
        const auto renderer = std::dynamic_pointer_cast<HistoryListItemRenderer>(view.measureList()->rendererAt(row));
        return renderer ? renderer->HRValue()->text() + " " + renderer->feedBackLabel()->text() : "";
    }
};

TEST_F(HistoryViewTest, WithoutMeasuresItAdvisesToMeasureAndTheButtonSwitchesTheType) {
    const auto view = open();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->currentState(), "emptyList");
    EXPECT_EQ(view->title(), "Resting Heart rate");
    EXPECT_TRUE(ApplicationGlobalModel::getInstance().quitOnBackButton());
    // No settling follows, so the title and the type have to change during the dispatch itself.
    view->toggleTypeButton()->dispatchEvent(platform::Event(platform::ViewEvents::BUTTON_CLICK));
    EXPECT_EQ(view->title(), "Training Heart rate");
    EXPECT_EQ(view->HRType(), T);
}

TEST_F(HistoryViewTest, ListsTheMeasuresOfTheTypeNewestFirstWithTheirCategory) {
    // The training value 150 must be left out, and the resting ones come back in reverse order of
    // storing. 54 is the last value of the best category and 55 the first of the next.
    app.storeMeasure(R, 82);
    app.storeMeasure(T, 150);
    app.storeMeasure(R, 55);
    app.storeMeasure(R, 54);
    const auto view = open();
    EXPECT_EQ(view->currentState(), "listState");
    EXPECT_EQ(view->HRType(), R);
    ASSERT_EQ(view->measureList()->length(), 3u);
    EXPECT_EQ(rowLabel(*view, 0), "54 Excellent HR");
    EXPECT_EQ(rowLabel(*view, 1), "55 Very good HR");
    EXPECT_EQ(rowLabel(*view, 2), "82 high HR");
    ASSERT_TRUE(view->chart());
    EXPECT_EQ(view->chart()->nbDots(), 3);

    ApplicationGlobalModel::getInstance().setLastMeasureType(T);
    tabs().setSelectedIndex(Tabs::HELP);
    // The returned pointer is dropped: the checks go on reading `view`, so the tab must have kept
    // its view and taken up the new type on return.
    open();
    EXPECT_EQ(view->HRType(), T);
    ASSERT_EQ(view->measureList()->length(), 1u);
    EXPECT_EQ(view->title(), "Training Heart rate");
}

TEST_F(HistoryViewTest, RowsJudgeTrainingValuesByTheZonesOfTheMoment) {
    // Maximum 190, resting mean 60: zones 138, 151, 170, 177.
    app.storeMeasure(R, 60);
    // Limits belong to the zone below them: 177 is still anaerobic, 178 is past the last limit.
    const std::pair<int, const char*> cases[] = {{138, "healthyHeartHRLabel"}, {170, "aerobicHRLabel"},
                                                 {177, "anaerobicHRLabel"},    {178, "redLineHRLabel"}};
    for (const auto& [value, label] : cases)
        EXPECT_EQ(HistoryListItemRenderer::feedbackOf(value, T).labelElement, label) << value;
    EXPECT_EQ(HistoryListItemRenderer::feedbackOf(178, T).valueStyleName, "historyValueMaximunLabel");
    // 81 is the last resting limit and still has its own style, while 82 reads "high HR" in the
    // list test.
    EXPECT_EQ(HistoryListItemRenderer::feedbackOf(81, R).valueStyleName, "historyValuePoorLabel");
}

}  // namespace
}  // namespace screens_tests
