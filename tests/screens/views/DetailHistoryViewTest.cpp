// The measure detail page opened from a history row: the comment stored by Update or the back key,
// not by Quit, and the measure deleted after its confirmation.
#include "views/DetailHistoryView.hpp"

#include "TabsFixture.hpp"
#include "events/ApplicationEvent.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/services/RecordingNativeAlert.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/List.hpp"
#include "platform/views/TextInput.hpp"
#include "views/HistoryView.hpp"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

// Drives the measure detail page from a history tab that already holds two measures. Each test
// taps the first row with real pointer events, acts on the page that opens, then checks which view
// is active and what the user model or the history list now holds. The alerts member is
// constructed before the constructor body runs, so it is in place before any view opens.
class DetailHistoryViewTest : public TabsFixture {
protected:
    DetailHistoryViewTest() {
        app.setProfile(30, 0);
        app.storeMeasure(HRTypeEnum::RESTING, 70);
        // Stored last, so it is the front of the model's list and the first row: the tests expect
        // 62 there, not 70.
        app.storeMeasure(HRTypeEnum::RESTING, 62);
        showTabs(Tabs::HISTORY, [] { return std::make_shared<HistoryView>(); });
        history = open<HistoryView>(Tabs::HISTORY);
    }
    // Taps the first row; the page shown then.
    std::shared_ptr<DetailHistoryView> openFirstRow() {
        auto& list = *history->measureList();
        // The root takes global coordinates, so the point is converted from the list's own:
        // halfway across and 30 down, which falls in the first row.
        const auto centre = list.localToGlobal({list.layoutWidth() / 2, 30});
        root->pointerDown(centre.x, centre.y);
        root->pointerUp(centre.x, centre.y);
        settle();
        // Null when the tap left some other view active, hence the check on the page in the tests.
        return std::dynamic_pointer_cast<DetailHistoryView>(tabs().activeView());
    }
    // Needs at least one stored measure, as front() has nothing to refer to in an empty list.
    const PulseMeasureVO& newest() const { return *UserModel::getInstance().userPulseMeasureList()->source().front(); }
    std::shared_ptr<HistoryView> history;
    platform::RecordingNativeAlert alerts;
};

TEST_F(DetailHistoryViewTest, UpdateStoresTheCommentAndQuitDoesNot) {
    auto page = openFirstRow();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pulseValueLabel()->text(), "62");
    EXPECT_FALSE(page->tabBarVisible());
    EXPECT_FALSE(ApplicationGlobalModel::getInstance().quitOnBackButton());
    page->commentInput()->setText("after a run");
    tap(*page->quitButton());
    EXPECT_EQ(tabs().activeView(), history);
    EXPECT_EQ(newest().comment, "");

    // Quit went back to the history, so the page has to be opened again before Update is tried
    // with the same text.
    page = openFirstRow();
    page->commentInput()->setText("after a run");
    tap(*page->updateButton());
    EXPECT_EQ(tabs().activeView(), history);
    EXPECT_EQ(newest().comment, "after a run");
    EXPECT_TRUE(ApplicationGlobalModel::getInstance().quitOnBackButton());
}

TEST_F(DetailHistoryViewTest, TheBackKeyStoresTheCommentAsUpdateDoes) {
    const auto page = openFirstRow();
    page->commentInput()->setText("morning");
    ApplicationEventDispatcher::dispatchEvent(ApplicationEvent(ApplicationEvent::BACKBUTTON_KEY_UP));
    // Checked before settle(): the flag must be back as soon as the dispatch returns, while the
    // view change is checked after settling.
    EXPECT_TRUE(ApplicationGlobalModel::getInstance().quitOnBackButton());
    settle();
    EXPECT_EQ(tabs().activeView(), history);
    EXPECT_EQ(newest().comment, "morning");
}

TEST_F(DetailHistoryViewTest, DeleteAsksFirstAndOnlyYesTakesTheMeasureOut) {
    auto page = openFirstRow();
    tap(*page->deleteButton());
    ASSERT_EQ(alerts.shown().size(), 1u);
    EXPECT_EQ(alerts.shown()[0].message, "Delete ?");
    // Another alert closing does not answer the confirmation.
    alerts.show(12, "Error !", "something", "Close");
    // Answers "1", the same as the yes below, so only the id can tell the page to ignore it.
    alerts.close(12, "1");
    settle();
    EXPECT_EQ(tabs().activeView(), page);
    // The confirmation's own id with "0" is a refusal: the page stays, and Delete must be tapped
    // again for a new question.
    alerts.close(DetailHistoryView::DELETE_CONFIRMATION_POP_UP_ID, "0");
    settle();
    EXPECT_EQ(tabs().activeView(), page);
    tap(*page->deleteButton());
    alerts.closeTop("1");
    settle();
    EXPECT_EQ(tabs().activeView(), history);
    // Two measures were stored and one deleted, leaving one row.
    EXPECT_EQ(history->measureList()->length(), 1u);
}

}  // namespace
}  // namespace screens_tests
