// The application object: its start-up chain over a real database file, the message alerts, the
// back key, the failed-measure page's buttons and the analytics session.
#include "CoreFixture.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "TMBREL.hpp"
#include "enum/ApplicationTabbedViewIndexEnum.hpp"
#include "events/ApplicationDataEvent.hpp"
#include "events/ApplicationEvent.hpp"
#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppEnvEnum.hpp"
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "healthsensors/veltrin/gui/mobiles/event/ConsoleEvent.hpp"
#include "managers/viral/ViralManager.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "navigators/SplashScreenView.hpp"
#include "platform/views/TabbedViewNavigator.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "platform/views/ViewNavigatorApplication.hpp"

namespace core_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Filled by position, so these values depend on the order of the fields in DeploymentSettings. The
// third is the key that the expected "start" calls of the analytics carry.
const DeploymentSettings testSettings{"com.quarlix.tembrel", "123456789012345", "TESTKEY0000000000000",
                                      "https://pictures.example.org"};

class TMBRELTest : public CoreFixture {
protected:
    TMBRELTest() {
        // The ids are stored in the order of observedTypes, and the destructor pairs them up again
        // by index, so the list must not change in between.
        for (const auto& type : observedTypes)
            _listenerIds.push_back(ApplicationEventDispatcher::addEventListener(
                type, [this](const platform::Event& event) { busEvents.push_back(event.type()); }));
    }
    ~TMBRELTest() override {
        // The application goes first, while the runtime and the services of the base class still
        // exist and the listeners can still record. The listeners then have to go too, as the bus
        // is static and they point to this object.
        application.reset();
        for (size_t index = 0; index < observedTypes.size(); ++index)
            ApplicationEventDispatcher::removeEventListener(observedTypes[index], _listenerIds[index]);
    }

    void startApplication() {
        application = std::make_unique<TMBREL>(runtime.stage(), rootViews(), testSettings);
        application->start();
    }
    platform::ViewNavigator& mainNavigator() const { return *application->application()->navigator(); }
    // The first view stays on the stack and the tabs are pushed over it, so a length of 2 means
    // that the start-up chain has ended. Before the application is made the answer is false.
    bool tabsShown() const { return application && mainNavigator().length() == 2; }
    void startUntilTabsShown() {
        startApplication();
        // A failed ASSERT leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(runUntil([this] { return tabsShown(); }));
    }
    // Ends the run and starts a new one on the same files, with nothing recorded yet.
    void quitAndRestart() {
        // The application must be gone before restart forgets the models it works with. The bus
        // listeners stay, so the next run is recorded too.
        application.reset();
        restart();
        views.calls.clear();
        busEvents.clear();
        analytics.clear();
    }
    void showPopUp(int type, const std::string& body = "body") {
        ApplicationEventDispatcher::dispatchEvent(
            MessagePopUpEvent(MessagePopUpEvent::DISPLAY, std::make_shared<Message>("id", body, type)));
    }
    std::vector<std::string> busEventsOf(const std::string& type) const {
        std::vector<std::string> found;
        for (const auto& event : busEvents)
            if (event == type) found.push_back(event);
        return found;
    }
    // The data-layer notices since the database was announced.
    std::vector<std::string> dataNotices() const {
        std::vector<std::string> found;
        // Whatever is observed counts as a data notice unless it is left out here, so a new type
        // in observedTypes that is not about data needs an exclusion as well.
        for (const auto& event : busEvents)
            if (event != MessagePopUpEvent::CLOSE && event != ApplicationEvent::BACKBUTTON_KEY_UP)
                found.push_back(event);
        return found;
    }

    const std::vector<std::string> observedTypes = {
        ApplicationDataEvent::DB_CREATED,        ApplicationDataEvent::DB_INITIALIZED,
        ApplicationDataEvent::SETTINGSMODEL_LOADED, ApplicationDataEvent::VERSION_UPDATED,
        ApplicationDataEvent::USERMODEL_LOADED,  MessagePopUpEvent::CLOSE,
        ApplicationEvent::BACKBUTTON_KEY_UP,
    };
    std::unique_ptr<TMBREL> application;
    std::vector<std::string> busEvents;

private:
    std::vector<uint64_t> _listenerIds;
};

TEST_F(TMBRELTest, FirstStartCreatesTheDatabaseAndShowsTheTabsOnceTheSplashHasBeenUpTwoSeconds) {
    startApplication();
    EXPECT_EQ(mainNavigator().activeView()->title(), SplashScreenView::TITLE);
    ASSERT_TRUE(runUntil([this] { return tabsShown(); }));
    // The tabs are already in place while the splash screen still covers them. Running for the
    // whole minimum time from here is enough, as part of it may have passed already.
    EXPECT_TRUE(application->application()->splashScreenShown());
    runFor(TMBREL::SPLASH_SCREEN_MINIMUM_DISPLAY_TIME_MS);
    EXPECT_FALSE(application->application()->splashScreenShown());

    auto* tabbedView = dynamic_cast<TabbedView*>(mainNavigator().activeView().get());
    ASSERT_NE(tabbedView, nullptr);
    const auto& tabs = tabbedView->tabbedViewNavigator();
    EXPECT_EQ(ApplicationGlobalModel::getInstance().mainTabbedViewNavigator(), tabs);
    EXPECT_EQ(tabs->selectedIndex(), ApplicationTabbedViewIndexEnum::MEASURE);
    EXPECT_EQ(tabs->activeView()->title(), "measure");
    std::vector<std::string> labels;
    for (const auto& navigator : tabs->navigators()) labels.push_back(navigator->label());
    EXPECT_THAT(labels, ElementsAre("Help", "History", "Measure", "Check up", "Settings"));
    // Only the selected tab activates its root view; the other four stay silent until they are
    // chosen.
    EXPECT_THAT(views.calls, ElementsAre("activate measure"));
    // A new file is announced with DB_CREATED, where an existing one gives DB_INITIALIZED, and it
    // needs no version update.
    EXPECT_THAT(dataNotices(), ElementsAre(ApplicationDataEvent::DB_CREATED, ApplicationDataEvent::SETTINGSMODEL_LOADED,
                                           ApplicationDataEvent::USERMODEL_LOADED));
    // Version and revision are joined by a space so that one value shows both.
    EXPECT_EQ(sqlValue("SELECT version || ' ' || dbRevision FROM Settings"), "v1.4.1 1");

    auto& model = ApplicationGlobalModel::getInstance();
    EXPECT_EQ(model.mainApplicationViewNavigator(), application->application()->navigator());
    EXPECT_NE(model.database(), nullptr);
    EXPECT_NE(model.viralManager(), nullptr);
    EXPECT_EQ(rateDialog.storeId(), "com.quarlix.tembrel");
    EXPECT_THAT(analytics.calls(), ElementsAre("start TESTKEY0000000000000"));
    EXPECT_TRUE(lifeCycle.keepAwake());
    EXPECT_EQ(AppConfig::applicationEnv(), AppEnvEnum::PRODUCTION);
    EXPECT_THAT(alert.shown(), IsEmpty());
}

// What the file holds before the second start, and the data notices that start must give, in
// order.
struct RestartCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* storedVersion;
    int storedRevision;
    std::vector<std::string> notices;
};

class TMBRELRestartTest : public TMBRELTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(TMBRELRestartTest, BringsTheStoredFileToThisVersionAndRevisionBeforeLoadingTheUser) {
    // A first full start writes a real file, which is then changed to look like one left by
    // another version.
    startUntilTabsShown();
    quitAndRestart();
    execSql(std::string("UPDATE Settings SET version = '") + GetParam().storedVersion + "'");
    // Revision 0 is not a stored number but a Settings table without these five columns,
    // dbRevision among them. Any other storedRevision changes nothing here: the file keeps the 1
    // that the first start wrote, so a case with 2 would need an update of its own.
    if (GetParam().storedRevision == 0)
        for (const char* column : {"userAlreadyRate", "userDeclineRate", "successAttemptBeforeRate",
                                   "failAttemptBeforeRate", "dbRevision"})
            execSql(std::string("ALTER TABLE Settings DROP COLUMN ") + column);

    startUntilTabsShown();

    EXPECT_THAT(dataNotices(), ElementsAreArray(GetParam().notices));
    // Whatever the file held before, it ends at the same version and revision.
    EXPECT_EQ(sqlValue("SELECT version || ' ' || dbRevision FROM Settings"), "v1.4.1 1");
    EXPECT_THAT(alert.shown(), IsEmpty());
}

const std::string initialized = ApplicationDataEvent::DB_INITIALIZED;
const std::string settingsLoaded = ApplicationDataEvent::SETTINGSMODEL_LOADED;
const std::string versionUpdated = ApplicationDataEvent::VERSION_UPDATED;
const std::string userLoaded = ApplicationDataEvent::USERMODEL_LOADED;

// Each difference adds one notice to the plain run of three. Another version adds VERSION_UPDATED
// after the settings are loaded, and revision 0 adds a second SETTINGSMODEL_LOADED. With both, the
// version comes first, which makes five. The user is loaded last in each case.
INSTANTIATE_TEST_SUITE_P(
    StoredFiles, TMBRELRestartTest,
    ::testing::Values(
        RestartCase{"SameVersionAndRevision", "v1.4.1", 1, {initialized, settingsLoaded, userLoaded}},
        RestartCase{"OtherVersion", "v1.3", 1, {initialized, settingsLoaded, versionUpdated, userLoaded}},
        RestartCase{"RevisionZero", "v1.4.1", 0, {initialized, settingsLoaded, settingsLoaded, userLoaded}},
        RestartCase{"OtherVersionAndRevisionZero", "v1.3", 0,
                    {initialized, settingsLoaded, versionUpdated, settingsLoaded, userLoaded}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TMBRELTest, AFileOfALaterRevisionStopsTheStartWithAnErrorAndIsLeftAsItWas) {
    startUntilTabsShown();
    quitAndRestart();
    // One above the revision 1 that this application writes.
    execSql("UPDATE Settings SET version = 'v2.0', dbRevision = 2");

    startApplication();
    // There is no event to wait for when a start stops, so the test lets pass more time than the
    // splash screen's minimum and then looks at what has not happened.
    runFor(5000);

    EXPECT_FALSE(tabsShown());
    ASSERT_EQ(alert.open().size(), 1u);
    EXPECT_EQ(alert.open()[0].title, MessagePopUp::errorMessageTitle());
    EXPECT_EQ(alert.open()[0].message, MessagePopUp::stdDBErrorMessage());
    // The version is still v2.0 too, so nothing was written before the revision was refused.
    EXPECT_EQ(sqlValue("SELECT version || ' ' || dbRevision FROM Settings"), "v2.0 2");
}

// A storage folder that other users may write into ends the start on the database creation, with the
// error alert of any failed step, and gets no file.
TEST_F(TMBRELTest, AStorageFolderThatOthersMayWriteIntoStopsTheStartWithAnError) {
    std::filesystem::create_directory(databaseFile().parent_path());
    // The mode given at creation is cut by the umask, so it is set here explicitly. 0770 lets the
    // group write, which is enough to stop the start.
    ASSERT_EQ(::chmod(databaseFile().parent_path().c_str(), 0770), 0);

    startApplication();
    runFor(5000);

    EXPECT_FALSE(tabsShown());
    // Not even DB_CREATED comes: the start ends before the first notice.
    EXPECT_THAT(dataNotices(), IsEmpty());
    ASSERT_EQ(alert.open().size(), 1u);
    EXPECT_EQ(alert.open()[0].title, MessagePopUp::errorMessageTitle());
    EXPECT_EQ(alert.open()[0].message, MessagePopUp::stdDBErrorMessage());
    EXPECT_FALSE(std::filesystem::exists(databaseFile()));
}

TEST_F(TMBRELTest, TitlesEachAlertByTheTypeOfItsMessage) {
    // The alerts work as soon as start() has returned, without waiting for the database or the
    // tabs.
    startApplication();
    // Types 0 to 4 have a title each. 7 and -1 lie outside that range: their alerts are still
    // shown, with an empty title.
    const std::vector<std::pair<int, std::string>> cases = {
        {2, MessagePopUp::errorMessageTitle()}, {1, MessagePopUp::warningMessageTitle()}, {4, "no result"},
        {0, MessagePopUp::noticeMessageTitle()}, {3, "success"},  {7, ""}, {-1, ""},
    };
    for (const auto& [type, title] : cases) {
        showPopUp(type, "text of " + std::to_string(type));
        ASSERT_FALSE(alert.open().empty());
        EXPECT_EQ(alert.open().back().title, title) << "type " << type;
        EXPECT_EQ(alert.open().back().message, "text of " + std::to_string(type));
        EXPECT_EQ(alert.open().back().cancelLabel, MessagePopUp::closeBtnLabel());
        EXPECT_THAT(alert.open().back().otherLabels, IsEmpty());
        // Closed before the next case, so that the count is back at 0 when the loop ends.
        alert.closeTop();
    }
    EXPECT_EQ(application->currentPopUpId(), 0);
}

TEST_F(TMBRELTest, TellsThatThePopUpsAreClosedOnlyOnceTheLastOpenAlertHasClosed) {
    startApplication();
    // One message is displayed directly and the other through the bus; both count as message
    // alerts.
    MessagePopUp::display(std::make_shared<Message>("first", "first", 0));
    showPopUp(2, "second");
    ASSERT_EQ(alert.open().size(), 2u);
    EXPECT_NE(alert.open()[0].id, alert.open()[1].id);
    // The id doubles as the number of open message alerts: 2 now, and 0 once both are closed.
    EXPECT_EQ(application->currentPopUpId(), 2);

    // The older alert is closed first, so closing need not follow the order of opening. The
    // current message is forgotten at this first closing, but CLOSE waits for the second.
    alert.close(alert.open()[0].id);
    EXPECT_THAT(busEventsOf(MessagePopUpEvent::CLOSE), IsEmpty());
    EXPECT_EQ(MessagePopUp::currentMessage(), nullptr);

    alert.closeTop();
    EXPECT_THAT(busEventsOf(MessagePopUpEvent::CLOSE), ElementsAre(MessagePopUpEvent::CLOSE));
    EXPECT_EQ(application->currentPopUpId(), 0);
}

TEST_F(TMBRELTest, AnotherScreensAlertClosingDoesNotCountAsOneOfTheMessageAlerts) {
    startApplication();
    showPopUp(2, "database failure");
    alert.show(ViralManager::ALERT_ID, "Twitter", "Twitter not available on this device.", "OK");

    // If this closing were counted, the number of message alerts would fall from 1 to 0 and CLOSE
    // would be sent while the database alert is still open.
    alert.close(ViralManager::ALERT_ID);

    EXPECT_THAT(busEventsOf(MessagePopUpEvent::CLOSE), IsEmpty());
    EXPECT_EQ(application->currentPopUpId(), 1);
    alert.closeTop();
    EXPECT_THAT(busEventsOf(MessagePopUpEvent::CLOSE), ElementsAre(MessagePopUpEvent::CLOSE));
}

TEST_F(TMBRELTest, BackKeyGoesToTheOpenSubPageUntilATabsRootViewAllowsQuitting) {
    startApplication();
    // No root view is active yet, so quitting is not allowed and the key is passed on over the
    // bus.
    lifeCycle.releaseBackKey();
    EXPECT_THAT(busEventsOf(ApplicationEvent::BACKBUTTON_KEY_UP), ElementsAre(ApplicationEvent::BACKBUTTON_KEY_UP));
    EXPECT_EQ(lifeCycle.exitRequests(), 0);

    ASSERT_TRUE(runUntil([this] { return tabsShown(); }));
    // Drops the "start" of the start-up, so that only what the key causes is left.
    analytics.clear();
    lifeCycle.releaseBackKey();
    EXPECT_THAT(analytics.calls(), ElementsAre("end"));
    EXPECT_EQ(lifeCycle.exitRequests(), 1);
    // Still the one event from before the tabs: a key that quits is not passed on as well.
    EXPECT_EQ(busEventsOf(ApplicationEvent::BACKBUTTON_KEY_UP).size(), 1u);
}

class TMBRELFailedMeasureTest : public TMBRELTest {
protected:
    // The measure screen has pushed the failed-measure page, which keeps the back key for itself.
    void SetUp() override {
        startUntilTabsShown();
        auto& model = ApplicationGlobalModel::getInstance();
        // Writes into the same log as the tabs' root views, so the tests can check the order of
        // calls across both.
        model.setMeasureView(std::make_shared<RecordingMeasureView>(views));
        mainNavigator().pushView([] { return std::make_shared<platform::View>(); });
        // The pushed view is a plain one that does not touch the flag, so the test clears it by
        // hand.
        model.setQuitOnBackButton(false);
        platform::UIComponent::validateNow();
        // Cleared only after the views have settled, so that nothing logged by the push is taken
        // for an effect of the button.
        views.calls.clear();
    }
    int selectedTab() const { return ApplicationGlobalModel::getInstance().mainTabbedViewNavigator()->selectedIndex(); }
};

TEST_F(TMBRELFailedMeasureTest, HelpLeavesThePageForTheHelpTab) {
    ApplicationEventDispatcher::dispatchEvent(ConsoleEvent(ConsoleEvent::FAIL_HELP_CALL));
    platform::UIComponent::validateNow();
    // The failed-measure page was the third view; two are left once it has been popped.
    EXPECT_EQ(mainNavigator().length(), 2u);
    EXPECT_EQ(selectedTab(), ApplicationTabbedViewIndexEnum::HELP);
    // The measure view lets go of its back key listener before the tabs change, and the old tab is
    // deactivated before the new one is activated.
    EXPECT_THAT(views.calls,
                ElementsAre("removeNonValidBackButtonEventListener", "deactivate measure", "activate help"));
}

TEST_F(TMBRELFailedMeasureTest, RetryResetsTheMeasureTabAndTheBackKeyThenQuits) {
    ApplicationEventDispatcher::dispatchEvent(ConsoleEvent(ConsoleEvent::FAIL_RETRY_CALL));
    platform::UIComponent::validateNow();
    EXPECT_EQ(mainNavigator().length(), 2u);
    EXPECT_EQ(selectedTab(), ApplicationTabbedViewIndexEnum::MEASURE);
    // The measure tab was selected all along, so no root view is activated and none allows
    // quitting again. The exit request below shows that the retry itself does.
    EXPECT_THAT(views.calls, ElementsAre("removeNonValidBackButtonEventListener", "initView"));
    lifeCycle.releaseBackKey();
    EXPECT_EQ(lifeCycle.exitRequests(), 1);
}

TEST_F(TMBRELTest, KeepsOneAnalyticsSessionOpenWhileInTheForeground) {
    startUntilTabsShown();
    lifeCycle.activate();
    lifeCycle.deactivate();
    lifeCycle.deactivate();
    lifeCycle.activate();
    // Start-up opens the session, so the first activate adds nothing. The first deactivate ends
    // it, the second finds none open, and the last activate starts a new one.
    EXPECT_THAT(analytics.calls(), ElementsAre("start TESTKEY0000000000000", "end", "start TESTKEY0000000000000"));
}

TEST_F(TMBRELTest, StartsNoAnalyticsSessionWithoutAKey) {
    DeploymentSettings withoutKey = testSettings;
    withoutKey.analyticsApiKey.clear();
    // Built here and not by startApplication, which passes the settings that have a key.
    application = std::make_unique<TMBREL>(runtime.stage(), rootViews(), withoutKey);
    application->start();
    ASSERT_TRUE(runUntil([this] { return tabsShown(); }));
    // Coming to the foreground is the other moment that could start a session, so it is tried as
    // well.
    lifeCycle.activate();
    EXPECT_THAT(analytics.calls(), IsEmpty());
}

}  // namespace
}  // namespace core_tests
