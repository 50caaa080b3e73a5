// The check-up screen in the tabs: the notice, the question, the result with its pages, and the save.
#include "views/CheckUpView.hpp"

#include "TabsFixture.hpp"
#include "components/pagedList/PagedList.hpp"
#include "enum/ApplicationTabbedViewIndexEnum.hpp"
#include "framework/gui/linearGauge/LinearGauge.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "helpers/HRLinearGauge.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/persitent/UserModel.hpp"
#include "navigators/TabbedView.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/services/RecordingAnalytics.hpp"
#include "platform/sql/SqlStatementRunner.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/TabbedViewNavigator.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "services/SQLService.hpp"

#include <sqlite3.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace screens_tests {
namespace {

class CheckUpViewTest : public TabsFixture {
protected:
    CheckUpViewTest() {
        showTabs(Tabs::CHECKUP, [] { return std::make_shared<CheckUpView>(); });
    }
    std::shared_ptr<CheckUpView> open() { return TabsFixture::open<CheckUpView>(Tabs::CHECKUP); }
    void measured(int value) {
        auto& model = ApplicationGlobalModel::getInstance();
        model.setLastMeasureValue(value);
        model.setLastMeasureType(-1);
        model.setIsLastMeasureSaved(false);
    }
};

TEST_F(CheckUpViewTest, WithoutAMeasureItShowsTheNotice) {
    const auto view = open();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->currentState(), "noValue");
    EXPECT_EQ(view->gauge(), nullptr);
    EXPECT_TRUE(view->resultPagesList().empty());
    EXPECT_TRUE(ApplicationGlobalModel::getInstance().quitOnBackButton());
    EXPECT_EQ(view->title(), "Check up");
}

TEST_F(CheckUpViewTest, ARestingAnswerShowsTheCategoryPagesAndSavingGoesToTheHistory) {
    app.setProfile(30, 0);
    measured(62);
    const auto view = open();
    EXPECT_EQ(view->currentState(), "HR_Choice");
    EXPECT_EQ(view->pulseValueLabel()->text(), "62");
    ASSERT_TRUE(view->gauge());
    tap(*view->restingButton());
    EXPECT_EQ(view->currentState(), "with_btn");
    EXPECT_EQ(ApplicationGlobalModel::getInstance().lastMeasureType(), HRTypeEnum::RESTING);
    ASSERT_EQ(view->resultPagesList().size(), 4u);
    EXPECT_EQ(view->resultPagesList()[0]->elementsList[0].data, "Very good");
    EXPECT_THAT(analytics.calls(), ::testing::ElementsAre("event UserChooseRestingHR"));

    // Leaving without saving and coming back keeps the result and the Save button; the general pages
    // appear once.
    tabs().setSelectedIndex(Tabs::HELP);
    settle();
    EXPECT_TRUE(view->resultPagesList().empty());
    open();
    EXPECT_EQ(view->currentState(), "with_btn");
    EXPECT_EQ(view->resultPagesList().size(), 4u);

    tap(*view->saveButton());
    EXPECT_EQ(tabs().selectedIndex(), Tabs::HISTORY);
    EXPECT_TRUE(ApplicationGlobalModel::getInstance().isLastMeasureSaved());
    ASSERT_EQ(UserModel::getInstance().userPulseMeasureList()->view().size(), 1u);
    open();
    EXPECT_EQ(view->currentState(), "without_btn");
}

// The disk refuses the first insert: its error is shown, closing it brings Save back, and the second
// Save stores the measure once.
TEST_F(CheckUpViewTest, ASaveThatFailsIsOfferedAgainAndTheNextSaveStoresTheMeasureOnce) {
    app.setProfile(30, 0);
    measured(62);
    const auto view = open();
    tap(*view->restingButton());
    int inserts = 0;
    SQLService::getInstance().runner().setFaultInjector([&inserts](const platform::SqlStatement& statement) {
        if (statement.text.view() != UserModel::INSERT_PULSEMEASURE_SQL.view() || inserts++ > 0)
            return std::optional<platform::SqlError>();
        return std::optional<platform::SqlError>(platform::SqlError("database or disk is full", SQLITE_FULL));
    });
    tap(*view->saveButton());
    ASSERT_THAT(app.popUps.shownBodies(), ::testing::ElementsAre(::testing::HasSubstr("InsertPulseMeasure error")));
    EXPECT_EQ(view->currentState(), "without_btn");
    EXPECT_FALSE(ApplicationGlobalModel::getInstance().isLastMeasureSaved());
    EXPECT_EQ(tabs().selectedIndex(), Tabs::CHECKUP);

    ApplicationEventDispatcher::dispatchEvent(MessagePopUpEvent(MessagePopUpEvent::CLOSE));
    EXPECT_EQ(view->currentState(), "with_btn");
    tap(*view->saveButton());
    EXPECT_EQ(tabs().selectedIndex(), Tabs::HISTORY);
    ASSERT_EQ(UserModel::getInstance().userPulseMeasureList()->source().size(), 1u);
    EXPECT_EQ(UserModel::getInstance().userPulseMeasureList()->source()[0]->HRValue, 62);
    EXPECT_EQ(inserts, 2);
}

TEST_F(CheckUpViewTest, ATrainingAnswerTurnsToThePageOfTheZone) {
    app.setProfile(30, 0, false, 190);  // zones 114, 133, 152, 171
    measured(160);
    const auto view = open();
    tap(*view->trainingButton());
    EXPECT_EQ(view->currentState(), "with_btn");
    ASSERT_EQ(view->resultPagesList().size(), 5u);
    EXPECT_EQ(view->pageList()->currentPage(), 3u);
    EXPECT_EQ(view->gauge()->linearGauge()->linearGaugeWidth() > 0, true);
}

}  // namespace
}  // namespace screens_tests
