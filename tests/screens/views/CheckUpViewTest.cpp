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
#include "support/FileSizeLimit.hpp"
#include "support/HeldDatabaseLock.hpp"
#include "support/ReadOnlyPath.hpp"

#include <sqlite3.h>
#include <unistd.h>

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

// What refuses a save, made real for the first Save and taken away before the second: destroying
// what make gives takes the cause away; none means the cause cannot be made on this machine.
struct SaveRefusal {
    std::string name;
    std::string detail;  // the engine's text in the alert; "" where it depends on the machine
    std::function<std::shared_ptr<void>(const std::filesystem::path& databaseFile)> make;
};

void PrintTo(const SaveRefusal& refusal, std::ostream* out) { *out << refusal.name; }

const SaveRefusal saveRefusals[] = {
    {"FailingStatement", "database or disk is full",
     [](const std::filesystem::path&) -> std::shared_ptr<void> {
         auto& runner = SQLService::getInstance().runner();
         runner.setFaultInjector([](const platform::SqlStatement& statement) {
             if (statement.text.view() != UserModel::INSERT_PULSEMEASURE_SQL.view())
                 return std::optional<platform::SqlError>();
             return std::optional<platform::SqlError>(platform::SqlError("database or disk is full", SQLITE_FULL));
         });
         return {&runner, [](platform::SqlStatementRunner* held) { held->setFaultInjector({}); }};
     }},
    // No byte more fits in any file, as on a full disk.
    {"FullDisk", "disk I/O error",
     [](const std::filesystem::path&) { return std::make_shared<testing_support::FileSizeLimit>(0); }},
    // Found read-only when the write connection opens, as at a start after the file was made so.
    {"ReadOnlyFile", "attempt to write a readonly database",
     [](const std::filesystem::path& file) -> std::shared_ptr<void> {
         SQLService::getInstance().close({});
         SQLService::getInstance().runner().waitUntilIdle();
         auto readOnly = std::make_shared<testing_support::ReadOnlyPath>(file);
         return readOnly->made() ? readOnly : nullptr;
     }},
    // The folder takes no journal.
    // Made read-only while the application has it open: only the immutable attribute stops writes to
    // an open file, and only root may set it.
    {"ReadOnlyFileWhileOpen", "disk I/O error",
     [](const std::filesystem::path& file) -> std::shared_ptr<void> {
         if (::geteuid() != 0) return nullptr;
         auto readOnly = std::make_shared<testing_support::ReadOnlyPath>(file);
         return readOnly->made() ? readOnly : nullptr;
     }},
    {"ReadOnlyFolder", "",
     [](const std::filesystem::path& file) -> std::shared_ptr<void> {
         auto readOnly = std::make_shared<testing_support::ReadOnlyPath>(file.parent_path());
         return readOnly->made() ? readOnly : nullptr;
     }},
    // Another connection holds the file for longer than a statement waits for it.
    {"LockedByAnotherConnection", "database is locked",
     [](const std::filesystem::path& file) { return std::make_shared<testing_support::HeldDatabaseLock>(file); }},
};

class CheckUpSaveTest : public CheckUpViewTest, public ::testing::WithParamInterface<SaveRefusal> {
protected:
    static std::string storedMeasures(const std::filesystem::path& file) {
        sqlite3* db = nullptr;
        std::string count = "none";
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
            sqlite3_exec(
                db, "SELECT count(*) FROM Pulse_measure",
                [](void* out, int, char** values, char**) {
                    *static_cast<std::string*>(out) = values[0];
                    return 0;
                },
                &count, nullptr);
        sqlite3_close(db);
        return count;
    }
};

// The refused save shows its error and keeps the measure; closing the alert brings Save back, and
// once the cause is gone the next Save stores the measure once.
TEST_P(CheckUpSaveTest, ARefusedSaveIsOfferedAgainAndStoresTheMeasureOnceTheCauseIsGone) {
    app.setProfile(30, 0);
    measured(62);
    const auto view = open();
    tap(*view->restingButton());
    const auto file = SQLService::getInstance().databaseFile();
    const auto& measures = UserModel::getInstance().userPulseMeasureList()->source();
    auto cause = GetParam().make(file);
    if (!cause) GTEST_SKIP() << GetParam().name << " cannot be made on this machine";

    tap(*view->saveButton());
    ASSERT_THAT(app.popUps.shownBodies(),
                ::testing::ElementsAre(::testing::HasSubstr("InsertPulseMeasure error : " + GetParam().detail)));
    EXPECT_EQ(view->currentState(), "without_btn");
    EXPECT_FALSE(ApplicationGlobalModel::getInstance().isLastMeasureSaved());
    EXPECT_EQ(tabs().selectedIndex(), Tabs::CHECKUP);
    EXPECT_TRUE(measures.empty());

    cause.reset();
    ApplicationEventDispatcher::dispatchEvent(MessagePopUpEvent(MessagePopUpEvent::CLOSE));
    EXPECT_EQ(view->currentState(), "with_btn");
    tap(*view->saveButton());
    EXPECT_THAT(app.popUps.shownBodies(), ::testing::SizeIs(1));
    EXPECT_EQ(tabs().selectedIndex(), Tabs::HISTORY);
    EXPECT_TRUE(ApplicationGlobalModel::getInstance().isLastMeasureSaved());
    ASSERT_EQ(measures.size(), 1u);
    EXPECT_EQ(measures[0]->HRValue, 62);
    EXPECT_EQ(storedMeasures(file), "1");
}

INSTANTIATE_TEST_SUITE_P(Causes, CheckUpSaveTest, ::testing::ValuesIn(saveRefusals),
                         [](const ::testing::TestParamInfo<SaveRefusal>& info) { return info.param.name; });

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
