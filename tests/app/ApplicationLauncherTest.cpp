// The whole application as the entry starts it, on the virtual loop with the platform's stand-ins and a
// synthetic fingertip as the camera, from an empty storage directory: the splash, the five screens in
// their tabs, a measure routed to the Check-up tab, the back key, the record and play modes, and the
// walks that a screenshot run takes: the tour of the tabs and a user's journey. Where the desktop's own
// life cycle or orientation is what a test tries, that service of the desktop stands in for the phone's.
#include "ApplicationLauncher.hpp"
#include "support/SettleDatabase.hpp"
#include "ConsoleStartButton.hpp"
#include "Finger.hpp"
#include "TabTour.hpp"
#include "UserJourney.hpp"

#include "TMBREL.hpp"
#include "components/pagedList/PagedList.hpp"
#include "enum/ApplicationTabbedViewIndexEnum.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "extensions/FullCameraExtension.hpp"
#include "framework/appconfig/AppConfig.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsole.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleEvents.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleStatesEnum.hpp"
#include "framework/gui/message/Message.hpp"
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraph.hpp"
#include "framework/gui/graphscreen/GraphScreen.hpp"
#include "framework/gui/miscalleneous/pulseparameterbox/PulseParameterBox.hpp"
#include "framework/healthsensors/pulsesensor/IPulseSensor.hpp"
#include "framework/healthsensors/pulsesensor/measuredata/PulseMeasureResult.hpp"
#include "framework/healthsensors/sensorconfig/ClassRegistry.hpp"
#include "framework/gui/messagequeuebox/MessageTypesEnum.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "framework/measurementconditions/MeasurementConditions.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/engine/tracing/VeltrinTracing.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/CheckUpPagesModel.hpp"
#include "models/HelpPagesModel.hpp"
#include "models/persitent/SettingsModel.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/camera/SyntheticCamera.hpp"
#include "platform/dialogs/ScriptedFileDialogs.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/package/Package.hpp"
#include "platform/qt/services/QtDisplayOrientation.hpp"
#include "platform/qt/services/QtLifeCycle.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/services/RecordingAnalytics.hpp"
#include "platform/services/RecordingNativeAlert.hpp"
#include "platform/services/RecordingRateDialog.hpp"
#include "platform/services/DisplayOrientation.hpp"
#include "platform/services/RecordingUrlOpener.hpp"
#include "platform/services/SystemInformation.hpp"
#include "platform/services/VirtualLifeCycle.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/storage/StorageDirectory.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/List.hpp"
#include "platform/views/Scroller.hpp"
#include "platform/views/StyleSheet.hpp"
#include "platform/views/TabbedViewNavigator.hpp"
#include "platform/views/UIComponent.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "platform/views/ButtonBar.hpp"
#include "platform/views/ButtonBarButton.hpp"
#include "platform/views/Scroller.hpp"
#include "platform/views/ToggleSwitch.hpp"
#include "platform/views/ViewNavigatorApplication.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/List.hpp"
#include "services/SQLService.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "support/DefaultCamera.hpp"
#include "support/HotJournal.hpp"
#include "support/PackageCopy.hpp"
#include "support/QtTestApplication.hpp"
#include "support/ScopedEnvironment.hpp"
#include "support/TempDir.hpp"
#include "views/CheckUpView.hpp"
#include "views/HelpView.hpp"
#include "views/MeasureView.hpp"
#include "views/history/DetailHistoryView.hpp"
#include "views/history/HistoryView.hpp"
#include "views/settings/SettingsView.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

using Tabs = ApplicationTabbedViewIndexEnum;

// Handed to each launcher made here. The link tests compare what the browser was asked to open
// with shopAddress and storeDeveloperPage, so those two have to differ.
const DeploymentSettings testSettings{"com.quarlix.tembrel", "123456789012345", "TESTKEY0000000000000",
                                      "https://pictures.example.org", "https://store.example.org/developer",
                                      "https://shop.example.org/"};

// Drops the state that outlives a launcher: the singletons and static members, the style sheet and
// the skins. Tests in one process would otherwise see each other's users, settings and messages.
// It is called while no launcher exists, since a running application still uses these objects.
void forgetEverything() {
    ApplicationGlobalModel::resetForTests();
    CheckUpPagesModel::resetForTests();
    HelpPagesModel::resetForTests();
    UserModel::resetForTests();
    SettingsModel::resetForTests();
    SQLService::resetForTests();
    SensorAppConfig::resetForTests();
    MessagePopUp::resetForTests();
    FullCameraExtension::resetForTests();
    VeltrinTracing::resetForTests();
    AppConfig::resetForTests();
    platform::StyleSheet::application().reset();
    platform::SkinLibrary::application().clear();
}

// The application's package with texts of its configuration file replaced, for the run of a test.
class ConfiguredPackage : public testing_support::PackageCopy {
public:
    // Has to be made before the application starts and kept until the run is over, which is why
    // the tests hold it in a local variable.
    explicit ConfiguredPackage(const Replacements& replacements) : PackageCopy("Tembrel_config.xml", replacements) {}
};

// The package with the configuration's sensor mode changed.
class PackageInMode : public ConfiguredPackage {
public:
    // Replaces the whole element and not just the word, so another mention of the mode in the
    // configuration is left as it is.
    explicit PackageInMode(const std::string& sensorMode)
        : ConfiguredPackage({{"<sensorMode>CAPTURE_MODE</sensorMode>", "<sensorMode>" + sensorMode + "</sensorMode>"}}) {}
};

// Every style name worn on screen below the node, with the type of a component wearing it.
void collectStyleNames(const platform::DisplayObject& node, std::map<std::string, std::string>& names) {
    // emplace keeps the first entry for a name, so when one map is filled from several screens, it
    // names the first component found wearing the style.
    if (const auto* component = dynamic_cast<const platform::UIComponent*>(&node); component && !component->styleName().empty())
        names.emplace(component->styleName(), component->typeName());
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&node))
        for (size_t index = 0; index < container->numChildren(); ++index) collectStyleNames(*container->getChildAt(index), names);
}

// The first button below the node that shows the label, or nullptr.
std::shared_ptr<platform::Button> buttonLabelled(platform::DisplayObject& node, const std::string& label) {
    // The dynamic_cast has proved the type, so the static cast of the shared pointer is sound.
    // Going through shared_from_this gives the caller a share in the button's ownership.
    if (auto* button = dynamic_cast<platform::Button*>(&node); button && button->label() == label)
        return std::static_pointer_cast<platform::Button>(button->shared_from_this());
    // Depth first in child order: a match inside an earlier child wins over one in a later child.
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&node))
        for (size_t index = 0; index < container->numChildren(); ++index)
            if (auto found = buttonLabelled(*container->getChildAt(index), label)) return found;
    return nullptr;
}

// Gives each test a launcher that is built but not started, so a test can still change the
// language, the package or the services before calling start. Time stands still until a test
// advances it, and database answers arrive through settle, so most steps pair an action with a
// settle before looking at its result.
class ApplicationLauncherTest : public ::testing::Test {
protected:
    // The order matters: old state goes first, then the storage path and the language are set, and
    // the launcher is made last, in the body, when all the services declared below are in place.
    // The "tembrel" folder is named but not created, which gives each test an empty storage.
    ApplicationLauncherTest() {
        forgetEverything();
        platform::StorageDirectory::setPath(storage.path() / "tembrel");
        platform::SystemInformation::setOverrides({.systemLanguage = "en"});
        launcher = std::make_unique<ApplicationLauncher>(runtime.stage(), testSettings);
    }
    // Work still under way is finished while the launcher is alive, and what its end sets off is
    // finished before the singletons go. The language and path overrides are lifted last, so the
    // closing steps still see the test's own folder.
    ~ApplicationLauncherTest() override {
        settle();
        launcher.reset();
        settle();
        forgetEverything();
        platform::SystemInformation::clearOverrides();
        platform::StorageDirectory::setPath(std::nullopt);
    }

    // The loop and the database worker, until neither has anything left to do.
    void settle() {
        // Database answers can queue work on the loop, and that work can ask the database again,
        // so the helper gets the loop as a callback instead of running it once. Layout is brought
        // up to date within it, so sizes and positions can be read after settling.
        testing_support::settleDatabase(SQLService::getInstance().runner(), [this] {
            runtime.runUntilIdle();
            platform::UIComponent::validateNow();
        });
    }
    // Moves time forward in steps of 50 ms until the condition holds or the time is spent.
    bool runUntil(const std::function<bool()>& condition, uint64_t limitMs = 60000) {
        // The condition is tested before time moves, so one that already holds costs nothing. With
        // the default limit there are 60000 / 50 = 1200 steps, and the condition gets a last test
        // after the final one.
        for (uint64_t waitedMs = 0; !condition(); waitedMs += 50) {
            if (waitedMs >= limitMs) return false;
            runtime.advance(50);
            settle();
        }
        return true;
    }
    // Ends this start of the application and begins the next one on the same storage.
    void restart() {
        // The storage folder is kept and the singletons are dropped, so what the next start knows
        // must come from the disk. The new launcher is not started; the test does that, possibly
        // after changing the stored files. The virtual clock runs on.
        settle();
        launcher.reset();
        settle();
        forgetEverything();
        platform::StorageDirectory::setPath(storage.path() / "tembrel");
        launcher = std::make_unique<ApplicationLauncher>(runtime.stage(), testSettings);
    }
    // A failed ASSERT leaves just this function and not the calling test. Callers that must stop
    // there wrap the call in ASSERT_NO_FATAL_FAILURE.
    void startUntilTabsShown() {
        launcher->start();
        ASSERT_TRUE(runUntil([this] { return launcher->tabsShown(); }));
    }
    // Dereferences the model's navigator without a check, so it is for use once the tabs are
    // shown.
    platform::TabbedViewNavigator& tabs() const {
        return *ApplicationGlobalModel::getInstance().mainTabbedViewNavigator();
    }
    // Presses the start button once the console offers it, then runs until the measure ends.
    bool measure() {
        // The press itself is the condition: it is tried again every 50 ms until it reports
        // success, and the wait then ends, so one press gets through. The button has 5 s to
        // appear; the measure after it has the default 60 s.
        if (!runUntil([this] { return ConsoleStartButton::press(launcher->measureConsole().get(), *root); }, 5000))
            return false;
        bool ended = false;
        launcher->measureConsole()->addEventListener(HealthSensorConsoleEvents::CONSOLE_END_OF_MEASURE_EVENT.type(),
                                                     [&ended](const platform::Event&) { ended = true; });
        return runUntil([&ended] { return ended; });
    }
    // A finger's tap where the component stands, without running the loop.
    void tap(const platform::UIComponent& component) {
        // Pending layout is applied first, because the centre is computed from the component's
        // current size and position.
        platform::UIComponent::validateNow();
        // The centre in the component's own coordinates, turned into those of the stage: for a 100
        // by 40 button it is the point (50, 20), shifted to where the button stands.
        const auto centre = component.localToGlobal({component.layoutWidth() / 2, component.layoutHeight() / 2});
        root->pointerDown(centre.x, centre.y);
        root->pointerUp(centre.x, centre.y);
    }
    // Measures in the record mode, saving the record there, and ends that start of the application;
    // the value of the measure, or -1.
    int recordAValidMeasure(const std::filesystem::path& record) {
        int recordedValue = -1;
        {
            // The block limits the changed package to the recording, so that the caller can
            // install a package in another mode afterwards.
            PackageInMode package("RECORD_MODE");
            // The answer is given before the start, since the save dialog comes up by itself after
            // the measure. EXPECT is used in what follows because the ASSERT macros return without
            // a value, which an int function does not allow.
            fileDialogs.scriptSaveAnswer(record);
            startUntilTabsShown();
            EXPECT_TRUE(measure());
            EXPECT_TRUE(runUntil([&record] { return std::filesystem::exists(record); }, 5000));
            // Read before the model is reset below; afterwards the value would be gone.
            recordedValue = ApplicationGlobalModel::getInstance().lastMeasureValue();
        }
        settle();
        // The launcher stays empty after this, and startReplaying makes the next one. The record
        // remains, as it lies in the test's temporary folder.
        launcher.reset();
        settle();
        forgetEverything();
        return recordedValue;
    }
    // Starts the application in the play mode, which asks for the record.
    void startReplaying(const std::filesystem::path& record) {
        // Scripted before the launcher starts, because the play mode asks for the file by itself.
        // The caller must already hold the package in play mode.
        fileDialogs.scriptOpenAnswer(record);
        launcher = std::make_unique<ApplicationLauncher>(runtime.stage(), testSettings);
        startUntilTabsShown();
    }
    // Gives nullptr when the measure did not end or ended on another tab, so a test has to check
    // the result before it uses the screen.
    std::shared_ptr<CheckUpView> checkUpAfterAMeasure() {
        startUntilTabsShown();
        if (!measure() || tabs().selectedIndex() != Tabs::CHECKUP) return nullptr;
        return std::dynamic_pointer_cast<CheckUpView>(tabs().activeView());
    }

    // Declared first, so it outlives the other members: C++ destroys them in reverse order. The
    // root further down is built from its stage and needs it to exist.
    platform::VirtualRuntime runtime;
    testing_support::TempDir storage;
    std::shared_ptr<platform::SyntheticCamera> camera = std::make_shared<platform::SyntheticCamera>();
    // Uses the camera declared just above, so these two have to keep their order. The camera stays
    // a member of its own so that a test can lift the finger.
    testing_support::DefaultCamera defaultCamera{camera};
    platform::RecordingNativeAlert alert;
    platform::RecordingRateDialog rateDialog;
    platform::RecordingAnalytics analytics;
    platform::VirtualLifeCycle lifeCycle;
    platform::RecordingUrlOpener browser;
    platform::ScriptedFileDialogs fileDialogs;
    platform::VirtualDisplayOrientation orientation;
    std::shared_ptr<platform::DisplayRoot> root = platform::DisplayRoot::of(runtime.stage());
    // Filled in the constructor's body and declared last, after the services that it needs.
    std::unique_ptr<ApplicationLauncher> launcher;
};

TEST_F(ApplicationLauncherTest, OpensOnTheMeasureTabAfterTheSplashFromAnEmptyStorage) {
    // Guards the premise: with a folder already there, the test would not show that the first
    // start creates the database.
    ASSERT_FALSE(std::filesystem::exists(storage.path() / "tembrel"));
    launcher->start();
    const auto& shell = launcher->application().application();
    EXPECT_TRUE(shell->splashScreenShown());
    // Stops 100 ms short of the minimum display time, where the splash must still cover the tabs
    // however quickly the rest has loaded.
    runtime.advance(TMBREL::SPLASH_SCREEN_MINIMUM_DISPLAY_TIME_MS - 100);
    settle();
    EXPECT_TRUE(shell->splashScreenShown());
    EXPECT_FALSE(launcher->tabsShown());

    ASSERT_TRUE(runUntil([this] { return launcher->tabsShown(); }));
    EXPECT_TRUE(std::filesystem::exists(storage.path() / "tembrel" / SQLService::DATABASE_FILE_NAME));
    EXPECT_EQ(tabs().selectedIndex(), Tabs::MEASURE);
    EXPECT_TRUE(std::dynamic_pointer_cast<MeasureView>(tabs().activeView()));
    EXPECT_TRUE(ApplicationGlobalModel::getInstance().quitOnBackButton());
    EXPECT_THAT(alert.shown(), ::testing::IsEmpty());
    // The console has to reach its running state without a button press. It may not exist yet when
    // the tabs appear, hence the null check.
    ASSERT_TRUE(runUntil([this] {
        const auto console = launcher->measureConsole();
        return console && console->state() == HealthSensorConsoleStatesEnum::CONSOLE_RUNNING_STATE;
    }));
}

// A home folder behind a link, as where /home is one or a home moved to another disk, takes the
// application past its splash, and what it stores lands in the real folder.
TEST_F(ApplicationLauncherTest, StartsWithTheHomeFolderBehindALink) {
    // The folders "disk/user" and "home" form a real folder and a link to it; HOME names the link,
    // so each path the application derives from it passes through the link.
    const auto realHome = storage.path() / "disk" / "user";
    std::filesystem::create_directories(realHome);
    std::filesystem::create_directory_symlink(realHome, storage.path() / "home");
    testing_support::ScopedEnvironment environment;
    environment.set("HOME", (storage.path() / "home").string());
    // With the data folder and the storage folder variables unset, the path has to come from HOME,
    // whose .local/share branch is checked at the end.
    environment.set("XDG_DATA_HOME", std::nullopt);
    environment.set("TEMBREL_STORAGE_DIR", std::nullopt);
    // The fixture has set an explicit path, which would hide the environment, so it is taken back
    // before the start.
    platform::StorageDirectory::setPath(std::nullopt);

    ASSERT_NO_FATAL_FAILURE(startUntilTabsShown());
    EXPECT_THAT(alert.shown(), ::testing::IsEmpty());
    UserModel::getInstance().addPulseMeasure(HRTypeEnum::RESTING, 61);
    settle();
    EXPECT_EQ(UserModel::getInstance().userPulseMeasureList()->source().size(), 1u);
    // symlink_status does not follow a link in the last step of the path, so the result also says
    // that the database is a real file there and not a link to one.
    EXPECT_EQ(std::filesystem::symlink_status(realHome / ".local/share/tembrel" / SQLService::DATABASE_FILE_NAME).type(),
              std::filesystem::file_type::regular);
}

// A save cut short by a kill or a power cut leaves the file changed and its journal hot: the next
// start rolls it back and goes on with every measure stored before.
TEST_F(ApplicationLauncherTest, TheNextStartRecoversASaveThatWasCutShort) {
    startUntilTabsShown();
    UserModel::getInstance().addPulseMeasure(HRTypeEnum::RESTING, 61);
    UserModel::getInstance().addPulseMeasure(HRTypeEnum::TRAINING, 142);
    settle();
    // Ends the application's own use of the database before the interrupted save is staged on the
    // same file.
    restart();
    // The unfinished transaction adds 2000 rows with the value 199. If the start kept any of them,
    // they would show up beside 61 and 142 in the list below.
    testing_support::leaveHotJournal(
        storage.path() / "tembrel" / SQLService::DATABASE_FILE_NAME,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
        "INSERT INTO Pulse_measure (timestamp, HRValue, user_profile_id, comment) "
        "SELECT 0, 199, 1, hex(randomblob(60)) FROM n");

    ASSERT_NO_FATAL_FAILURE(startUntilTabsShown());
    std::vector<int> values;
    for (const auto& measure : UserModel::getInstance().userPulseMeasureList()->source())
        values.push_back(measure->HRValue);
    EXPECT_THAT(values, ::testing::UnorderedElementsAre(61, 142));
    // SQLite names the journal after the database file with "-journal" added. Its absence shows
    // that the rollback was completed.
    EXPECT_FALSE(std::filesystem::exists(storage.path() / "tembrel" / "TmbrelDatabase.db-journal"));
}

TEST_F(ApplicationLauncherTest, EachTabHoldsItsScreen) {
    startUntilTabsShown();
    const auto& navigators = tabs().navigators();
    // An ASSERT, because the lines below index the list by tab number. The tabs are not selected
    // first: each screen has to exist as soon as the tabs are shown.
    ASSERT_EQ(navigators.size(), TabbedView::TAB_COUNT);
    EXPECT_TRUE(std::dynamic_pointer_cast<HelpView>(navigators[Tabs::HELP]->activeView()));
    EXPECT_TRUE(std::dynamic_pointer_cast<HistoryView>(navigators[Tabs::HISTORY]->activeView()));
    EXPECT_TRUE(std::dynamic_pointer_cast<MeasureView>(navigators[Tabs::MEASURE]->activeView()));
    EXPECT_TRUE(std::dynamic_pointer_cast<CheckUpView>(navigators[Tabs::CHECKUP]->activeView()));
    EXPECT_TRUE(std::dynamic_pointer_cast<SettingsView>(navigators[Tabs::SETTINGS]->activeView()));
    EXPECT_THAT(alert.shown(), ::testing::IsEmpty());
}

TEST_F(ApplicationLauncherTest, AMeasureOnTheFingertipEndsOnTheCheckUpTabAndTheBackKeyQuits) {
    startUntilTabsShown();
    ASSERT_TRUE(measure());
    EXPECT_EQ(tabs().selectedIndex(), Tabs::CHECKUP);
    // A tolerance of 3 beats: the value is computed from the synthetic camera's pictures and not
    // copied from a setting.
    EXPECT_NEAR(ApplicationGlobalModel::getInstance().lastMeasureValue(), 75, 3);
    EXPECT_THAT(alert.shown(), ::testing::IsEmpty());

    // From the Check-up tab the back key asks the system to quit, and does so once.
    lifeCycle.releaseBackKey();
    settle();
    EXPECT_EQ(lifeCycle.exitRequests(), 1);
}

// A plain TEST, since the fixture would install all the services. Four are installed here, and the
// message must list both of the missing ones at once instead of stopping at the first.
TEST(ApplicationLauncher, RefusesToStartWithoutEveryServiceTheRunReaches) {
    platform::VirtualRuntime runtime;
    platform::RecordingNativeAlert alert;
    platform::RecordingRateDialog rateDialog;
    platform::RecordingAnalytics analytics;
    platform::VirtualLifeCycle lifeCycle;
    platform::RecordingUrlOpener browser;
    try {
        ApplicationLauncher launcher(runtime.stage(), testSettings);
        // Reached when the constructor did not throw. FAIL records the failure and returns; it
        // throws nothing by itself, so the catch below does not take it for a refusal.
        FAIL() << "started without the file dialogs and the display orientation";
    } catch (const platform::PlatformError& refusal) {
        EXPECT_STREQ(refusal.what(), "the application needs the display orientation, the file dialogs installed");
    }
}

TEST_F(ApplicationLauncherTest, RecordModeOffersToSaveAValidMeasureAndPlayModeAsksForItAndReplaysIt) {
    const auto record = storage.path() / "measure.bin";
    const int recordedValue = recordAValidMeasure(record);
    EXPECT_THAT(fileDialogs.proposedSaveNames(), ::testing::ElementsAre("measure.bin"));
    ASSERT_TRUE(std::filesystem::exists(record));
    EXPECT_GT(std::filesystem::file_size(record), 0u);

    PackageInMode package("PLAY_MODE");
    startReplaying(record);
    // The replay starts without a press, so the test just waits for the routing to the Check-up
    // tab, with 90 s instead of 60 because loading and the whole replay fall into this wait.
    ASSERT_TRUE(runUntil([this] { return tabs().selectedIndex() == Tabs::CHECKUP; }, 90000));
    EXPECT_EQ(fileDialogs.openDialogsShown(), 1);
    // Exact equality, with no tolerance: the replay works on the recorded data, so the engine has
    // to reach the same value again.
    EXPECT_EQ(ApplicationGlobalModel::getInstance().lastMeasureValue(), recordedValue);
    EXPECT_THAT(alert.shown(), ::testing::IsEmpty());
}

// The engine cannot be stopped in a replay: leaving the tab while it plays holds the start back until
// the engine can replay again, and the next replay then ends as the first would.
TEST_F(ApplicationLauncherTest, LeavingTheTabDuringAReplayOffersTheNextOneOnceTheEngineCanReplay) {
    const auto record = storage.path() / "measure.bin";
    const int recordedValue = recordAValidMeasure(record);
    PackageInMode package("PLAY_MODE");
    startReplaying(record);
    // The engine is kept in a variable because the test follows its state across several tab
    // changes.
    const auto engine = std::dynamic_pointer_cast<MeasureView>(ApplicationGlobalModel::getInstance().measureView())->sensor();
    ASSERT_TRUE(runUntil([&engine] { return engine->state() == VeltrinStatesEnum::PLAY_MEASURE_STATE; }));
    // Three seconds into the replay, so that the tab is left while the engine is in the middle of
    // it.
    runtime.advance(3000);
    tabs().setSelectedIndex(Tabs::HISTORY);
    settle();
    tabs().setSelectedIndex(Tabs::MEASURE);
    settle();
    ASSERT_EQ(engine->state(), VeltrinStatesEnum::PLAY_MEASURE_STATE);
    // False means that no press was possible: the console must not offer a start that the engine
    // could not carry out.
    EXPECT_FALSE(ConsoleStartButton::press(launcher->measureConsole().get(), *root));

    ASSERT_TRUE(runUntil([&engine] { return engine->state() == VeltrinStatesEnum::END_MEASURE_STATE; }));
    // The first replay's end must not move the user to the Check-up tab, although the Measure tab
    // is shown again by then.
    EXPECT_EQ(tabs().selectedIndex(), Tabs::MEASURE);
    // The replay that the tab was left in ended unheard: leaving the tab again takes no result anywhere.
    const auto succeeded = [this] { return std::ranges::count(analytics.calls(), std::string("event MeasureSucceed")); };
    // A baseline, so that the checks look at the change in the count: no success for the replay
    // that was left, then exactly one more for the next.
    const auto succeededBefore = succeeded();
    tabs().setSelectedIndex(Tabs::HISTORY);
    settle();
    EXPECT_EQ(succeeded(), succeededBefore);
    EXPECT_EQ(tabs().selectedIndex(), Tabs::HISTORY);
    tabs().setSelectedIndex(Tabs::MEASURE);
    settle();
    ASSERT_TRUE(measure());
    EXPECT_EQ(tabs().selectedIndex(), Tabs::CHECKUP);
    EXPECT_EQ(ApplicationGlobalModel::getInstance().lastMeasureValue(), recordedValue);
    EXPECT_EQ(succeeded(), succeededBefore + 1);
    EXPECT_THAT(alert.shown(), ::testing::IsEmpty());
}

// Whether every tab bar button shows, drawn, the state its control is in: a picture taken before the
// tab change is drawn whole shows the new tab's content under the old tab's highlight.
bool tabBarDrawnWhole(const platform::TabbedViewNavigator& tabs) {
    // Compares the state the skin has drawn with the one the button says it should have. One
    // button that lags behind is enough for false.
    for (size_t i = 0; i < tabs.tabBar()->buttonCount(); ++i) {
        const auto button = tabs.tabBar()->buttonAt(i);
        if (button->skin()->currentState() != button->getCurrentSkinState()) return false;
    }
    return true;
}

TEST_F(ApplicationLauncherTest, TheTourTapsEveryTabInTurnAndPicturesEachOnceDrawnWholeThenEnds) {
    // Two levels: the outer optional says that the tour has ended, the inner one holds the reason
    // for a failure. Assigning an empty failure still fills the outer one, so a successful end is
    // has_value() with std::nullopt inside.
    std::optional<std::optional<std::string>> ended;
    std::vector<std::string> pictures;
    std::vector<int> selected;
    TabTour tour(
        *launcher, root,
        [&](const std::string& name) {
            pictures.push_back(name);
            // Noted in the same callback as the name, so both lists run in step: "measure" has to
            // go with the Measure tab, "help" with the Help tab, and so on.
            selected.push_back(tabs().selectedIndex());
            EXPECT_TRUE(tabBarDrawnWhole(tabs())) << name;
            // This screen has text that comes from stored data, so a picture taken too early would
            // show an empty date of birth.
            if (name == "settings") {
                EXPECT_FALSE(std::dynamic_pointer_cast<SettingsView>(tabs().activeView())->dateOfBirthLabel()->text().empty());
            }
        },
        [&ended](const std::optional<std::string>& failure) { ended = failure; });
    // Started before the application, so the tour itself has to wait until the tabs appear.
    tour.start();
    launcher->start();
    ASSERT_TRUE(runUntil([&ended] { return ended.has_value(); }));
    EXPECT_EQ(*ended, std::nullopt);
    EXPECT_THAT(pictures, ::testing::ElementsAre("measure", "help", "history", "checkup", "settings"));
    EXPECT_THAT(selected, ::testing::ElementsAre(Tabs::MEASURE, Tabs::HELP, Tabs::HISTORY, Tabs::CHECKUP, Tabs::SETTINGS));
}

// The one to two seconds between the engine's result and the end the console shows: leaving then
// keeps the valid measure for the Check-up tab and leaves the user where they went.
TEST_F(ApplicationLauncherTest, AValidResultIsKeptWhenTheMeasureTabIsLeftBeforeItsEndIsShown) {
    struct Case {
        const char* leaving;
        std::function<void()> leave;
        int tabAfterwards;
    };
    const Case cases[] = {
        {"another tab", [this] { tabs().setSelectedIndex(Tabs::HISTORY); }, Tabs::HISTORY},
        {"the background", [this] { lifeCycle.deactivate(); }, Tabs::MEASURE},
        {"the Check-up tab", [this] { tabs().setSelectedIndex(Tabs::CHECKUP); }, Tabs::CHECKUP},
    };
    // One start serves the three cases, so each round first puts back what the previous one
    // changed: the tab, the last value and the recorded calls.
    startUntilTabsShown();
    auto& model = ApplicationGlobalModel::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leaving);
        tabs().setSelectedIndex(Tabs::MEASURE);
        settle();
        // -1 cannot pass the check for 75 within 3, so a value left from the previous round cannot
        // be mistaken for this round's result.
        model.setLastMeasureValue(-1);
        analytics.clear();
        const auto& engine = std::dynamic_pointer_cast<MeasureView>(model.measureView())->sensor();
        ASSERT_TRUE(runUntil([this] { return ConsoleStartButton::press(launcher->measureConsole().get(), *root); }, 5000));
        ASSERT_TRUE(runUntil([&engine] { return engine->state() == VeltrinStatesEnum::END_MEASURE_STATE; }));
        // Pins down the moment under test: the engine has finished while the console still shows a
        // running measure. If the console had caught up, leaving would test nothing.
        ASSERT_EQ(launcher->measureConsole()->state(), HealthSensorConsoleStatesEnum::CONSOLE_RUNNING_STATE);
        c.leave();
        settle();
        // Longer than the one to two seconds the console takes, so an end that was still pending
        // would have made itself felt before the checks.
        runtime.advance(3000);
        settle();
        // Needed after the background case, and also called after the other two, so the rounds
        // share the same steps.
        lifeCycle.activate();
        settle();
        EXPECT_EQ(tabs().selectedIndex(), c.tabAfterwards);
        EXPECT_NEAR(model.lastMeasureValue(), 75, 3);
        EXPECT_FALSE(model.isLastMeasureSaved());
        tabs().setSelectedIndex(Tabs::CHECKUP);
        settle();
        const auto checkUp = std::dynamic_pointer_cast<CheckUpView>(tabs().activeView());
        ASSERT_TRUE(checkUp);
        EXPECT_EQ(checkUp->pulseValueLabel()->text(), std::to_string(engine->pulseMeasureResult().KVRmean()));
        std::vector<std::string> events;
        std::copy_if(analytics.calls().begin(), analytics.calls().end(), std::back_inserter(events),
                     [](const std::string& call) { return call.starts_with("event "); });
        // One attempt and one success: the result must not be reported a second time when the
        // delayed end comes or when the Check-up tab opens.
        EXPECT_THAT(events, ::testing::ElementsAre("event MeasureAttempted", "event MeasureSucceed"));
        // The console keeps the measure's curve and value, ready for the next one.
        const auto console = std::dynamic_pointer_cast<VeltrinMobileConsole>(launcher->measureConsole());
        EXPECT_TRUE(console->graphScreen()->topSignalGraph()->timeReference().has_value());
        // The box has to show the same mean as the engine's result, just as the Check-up label
        // does above.
        EXPECT_EQ(static_cast<const PulseParameterBox&>(*console->graphScreen()->topHealthParameterBox()).valueField().text(),
                  std::to_string(engine->pulseMeasureResult().KVRmean()));
        EXPECT_EQ(console->state(), HealthSensorConsoleStatesEnum::CONSOLE_READY_FOR_NEXT_RUN_STATE);
    }
    EXPECT_THAT(alert.shown(), ::testing::IsEmpty());
}

// On a desktop, a person who clicks another window during a measure keeps their measure; minimising
// the window stops it, as going to the background does on a phone.
TEST_F(ApplicationLauncherTest, OnADesktopAMeasureGoesOnWhenTheWindowLosesTheFocusAndStopsWhenItIsMinimised) {
    // Qt needs its application object before a window can be made.
    testing_support::ensureQtApplication();
    QWindow window;
    window.resize(320, 480);
    window.show();
    // The desktop's life cycle is the application's from here on, on a bus that is not there.
    platform::QtLifeCycle desktop(&window, QDBusConnection(QStringLiteral("no bus")));
    startUntilTabsShown();
    auto& model = ApplicationGlobalModel::getInstance();
    const auto& engine = std::dynamic_pointer_cast<MeasureView>(model.measureView())->sensor();
    // Waits until the engine really measures. Changing the window earlier would test the console's
    // preparation instead of a measure in progress.
    const auto startMeasuring = [&] {
        return runUntil([this] { return ConsoleStartButton::press(launcher->measureConsole().get(), *root); }, 5000) &&
               runUntil([&engine] { return engine->state() == VeltrinStatesEnum::RUN_MEASURE_STATE; });
    };

    ASSERT_TRUE(startMeasuring());
    // Emits Qt's signal directly, so the loss of focus does not depend on a real window manager.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    settle();
    EXPECT_EQ(engine->state(), VeltrinStatesEnum::RUN_MEASURE_STATE);
    ASSERT_TRUE(runUntil([this] { return tabs().selectedIndex() == Tabs::CHECKUP; }));
    EXPECT_NEAR(model.lastMeasureValue(), 75, 3);

    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    tabs().setSelectedIndex(Tabs::MEASURE);
    settle();
    // Clears the first measure's value, so that -1 at the end proves that the minimised run stored
    // nothing.
    model.setLastMeasureValue(-1);
    ASSERT_TRUE(startMeasuring());
    window.showMinimized();
    settle();
    EXPECT_NE(engine->state(), VeltrinStatesEnum::RUN_MEASURE_STATE);
    // Gives a measure that was not really stopped 40 s to finish and betray itself through a value
    // or a change of tab.
    runtime.advance(40000);
    settle();
    EXPECT_EQ(model.lastMeasureValue(), -1);
    EXPECT_EQ(tabs().selectedIndex(), Tabs::MEASURE);
    window.showNormal();
    settle();
}

TEST_F(ApplicationLauncherTest, ATracingAddressThatIsRefusedLeavesTracingOffAndTheMeasureRuns) {
    // Both replacements are needed: the first switches tracing on, the second fills in the empty
    // address that the refusal is about.
    ConfiguredPackage package({{"<enableSensorMeasureTracing>0<", "<enableSensorMeasureTracing>1<"},
                               {"<sensorTracingHttpService url=\"\"",
                                "<sensorTracingHttpService url=\"http://tracing.example.org\""}});
    startUntilTabsShown();
    ASSERT_TRUE(measure());
    EXPECT_FALSE(VeltrinTracing::isSetUp());
    EXPECT_EQ(tabs().selectedIndex(), Tabs::CHECKUP);
    EXPECT_NEAR(ApplicationGlobalModel::getInstance().lastMeasureValue(), 75, 3);
    // The refusal is shown once; the measure went on without tracing.
    EXPECT_EQ(alert.shown().size(), 1u);
}

// The configuration may name the framework's conditions as well as the camera sensor's.
TEST_F(ApplicationLauncherTest, BothMeasurementConditionsClassesAreCreatableByTheirNames) {
    const auto base = ClassRegistry::create<MeasurementConditions>(MeasurementConditions::QUALIFIED_CLASS_NAME);
    ASSERT_TRUE(base);
    // The base class has to come back as itself: its text without "Veltrin" tells it from the
    // sensor's own conditions, which could be returned through the same pointer type.
    EXPECT_EQ(base->toString().find("Veltrin"), std::string::npos) << base->toString();
    const auto camera = ClassRegistry::create<MeasurementConditions>(VeltrinMeasurementConditions::QUALIFIED_CLASS_NAME);
    EXPECT_TRUE(dynamic_cast<VeltrinMeasurementConditions*>(camera.get()));
}

TEST_F(ApplicationLauncherTest, TheTourEndsWithItsReasonWhenTheTabsNeverShow) {
    std::optional<std::optional<std::string>> ended;
    TabTour tour(*launcher, root, [](const std::string&) {}, [&ended](const std::optional<std::string>& failure) { ended = failure; });
    // launcher->start() is left out on purpose: without it the tabs cannot appear, and the tour
    // has to give up by itself.
    tour.start();
    // One second more than the tour's own limit, so that the tour ends first and this wait does
    // not cut it off.
    ASSERT_TRUE(runUntil([&ended] { return ended.has_value(); }, TabTour::START_LIMIT_MS + 1000));
    EXPECT_EQ(*ended, "waited 20 s in vain for the application to show its tabs");
}

// The user's journey as a screenshot run on a recording walks it: each picture with what it must show.
class UserJourneyTest : public ApplicationLauncherTest {
protected:
    // The base constructor has run by now, so the launcher exists. The callbacks touch members
    // declared after the journey; that works because they are called during the walk, when the
    // fixture is complete.
    UserJourneyTest()
        : journey(*launcher, root,
                  [this](bool sideways) {
                      orientation.turn(sideways ? platform::DisplayOrientation::ROTATED_LEFT
                                                : platform::DisplayOrientation::DEFAULT);
                  },
                  [this](const std::string& name) { onPicture(name); },
                  [this](const std::optional<std::string>& failure) { ended = failure; }) {}

    // True means that the journey ended, whether well or not; the test then reads the reason in
    // ended. The limit of 400 s has to cover two whole measures and the walk through the pages.
    bool walk() {
        journey.start();
        launcher->start();
        return runUntil([this] { return ended.has_value(); }, 400000);
    }
    void onPicture(const std::string& name) {
        pictures.push_back(name);
        EXPECT_TRUE(tabBarDrawnWhole(tabs())) << name;
        // Null on the other tabs, so it is checked within the pictures that must show the history.
        // ASSERT in this callback leaves just the callback, and the journey goes on.
        const auto history = std::dynamic_pointer_cast<HistoryView>(tabs().activeView());
        if (name == "history") {
            ASSERT_TRUE(history);
            EXPECT_EQ(history->measureList()->length(), 1u);
            EXPECT_TRUE(tabs().tabBarShown());
        }
        if (name == "history-landscape") {
            ASSERT_TRUE(history);
            EXPECT_EQ(history->currentState(), HistoryView::LANDSCAPE_GRAPH);
            EXPECT_TRUE(history->chart());
            EXPECT_FALSE(tabs().tabBarShown());
        }
    }

    UserJourney journey;
    std::optional<std::optional<std::string>> ended;
    std::vector<std::string> pictures;
};

// Removes names such as "measure-1" but keeps "measure-start", by looking at the character after
// the dash. For a name that ends with the dash, that position holds the string's closing null,
// which is not a digit. The cast keeps isdigit within its allowed range of arguments.
std::vector<std::string> withoutNumberedOnes(const std::vector<std::string>& pictures, const std::string& waitingName) {
    std::vector<std::string> kept;
    for (const auto& name : pictures)
        if (!name.starts_with(waitingName + "-") || !std::isdigit(static_cast<unsigned char>(name[waitingName.size() + 1])))
            kept.push_back(name);
    return kept;
}

TEST_F(UserJourneyTest, MeasuresChecksUpSavesAndGoesThroughTheHistoryTurnedSidewaysTheSettingsAndTheHelp) {
    ASSERT_TRUE(walk());
    EXPECT_EQ(*ended, std::nullopt);
    // Two passes, because the first looks for a digit right after "measure-" and so keeps
    // "measure-again-1". The number of waiting pictures depends on how long a measure takes, so
    // the exact list leaves them out.
    const auto steps = withoutNumberedOnes(withoutNumberedOnes(pictures, "measure"), "measure-again");
    EXPECT_THAT(steps, ::testing::ElementsAre(
                           "measure-start", "measure-end", "checkup-choice", "checkup-training", "checkup-training-page-1",
                           "checkup-training-page-2", "checkup-training-page-3", "checkup-training-page-4",
                           "checkup-training-page-5", "measure-again-start", "measure-again-end", "checkup-again-choice", "checkup-again-resting",
                           "checkup-again-resting-page-1", "checkup-again-resting-page-2",
                           "checkup-again-resting-page-3", "checkup-again-resting-page-4", "history", "history-detail", "history-landscape", "history-upright", "settings",
                           "help"));
    // At least one picture was taken during the wait, which the filtered list above cannot show.
    EXPECT_THAT(pictures, ::testing::Contains("measure-1"));
    // The one saved measure, the second one, taken at rest.
    ASSERT_EQ(UserModel::getInstance().userPulseMeasureList()->source().size(), 1u);
    // The training measure was shown but not saved, so finding RESTING here proves that the right
    // one of the two was stored.
    EXPECT_EQ(UserModel::getInstance().userPulseMeasureList()->source().front()->HRType, HRTypeEnum::RESTING);
    EXPECT_THAT(alert.shown(), ::testing::IsEmpty());
}

TEST_F(UserJourneyTest, EndsWithItsReasonWhenTheMeasureFails) {
    camera->liftFinger(0);
    // walk() succeeds here too, since giving up is also an end. The pictures taken before the
    // failure are kept.
    ASSERT_TRUE(walk());
    EXPECT_EQ(*ended, "waited 90 s in vain for the measure to end with a heart rate on the Check-up tab");
    EXPECT_THAT(pictures, ::testing::Contains("measure-start"));
}

TEST_F(ApplicationLauncherTest, TheFrenchCheckUpScreenOpensTheShopOfTheDeployment) {
    // Replaces the fixture's "en" before the start, so that the application comes up in French.
    platform::SystemInformation::setOverrides({.systemLanguage = "fr"});
    startUntilTabsShown();
    tabs().setSelectedIndex(Tabs::CHECKUP);
    settle();
    const auto checkUp = std::dynamic_pointer_cast<CheckUpView>(tabs().activeView());
    ASSERT_TRUE(checkUp);
    EXPECT_EQ(checkUp->navAppButton()->label(), "Boutique");
    // The start and the tab change may have recorded calls of their own; after this the list holds
    // what the tap causes.
    analytics.clear();
    tap(*checkUp->navAppButton());
    settle();
    EXPECT_THAT(analytics.calls(), ::testing::ElementsAre("event UserChooseToGoToShop"));
    EXPECT_THAT(browser.opened(), ::testing::ElementsAre(testSettings.shopAddress));
}

// On a machine without a browser, the shop and the store page are not lost in silence.
TEST_F(ApplicationLauncherTest, ALinkThatNoBrowserCanOpenIsToldInAnAlert) {
    platform::SystemInformation::setOverrides({.systemLanguage = "fr"});
    // Set before the start and kept for the whole test, so both links meet the missing browser.
    browser.missing = true;
    startUntilTabsShown();
    tabs().setSelectedIndex(Tabs::CHECKUP);
    settle();
    tap(*std::dynamic_pointer_cast<CheckUpView>(tabs().activeView())->navAppButton());
    tabs().setSelectedIndex(Tabs::SETTINGS);
    settle();
    tap(*std::dynamic_pointer_cast<SettingsView>(tabs().activeView())->appButton());
    settle();
    ASSERT_EQ(alert.shown().size(), 2u);
    // In the order of the taps: first the shop from the Check-up tab, then the store page from
    // Settings.
    const std::string links[] = {testSettings.shopAddress, testSettings.storeDeveloperPage};
    for (size_t index = 0; index < 2; ++index) {
        EXPECT_EQ(alert.shown()[index].title, "Lien");
        EXPECT_EQ(alert.shown()[index].message,
                  "Impossible d'ouvrir le lien : aucun navigateur web n'est disponible.\n" + links[index]);
        EXPECT_EQ(alert.shown()[index].cancelLabel, "Fermer");
    }
    EXPECT_TRUE(browser.opened().empty());
}

// The desktop shares through the browser and the mail program; what they cannot open, and Facebook,
// which the desktop lacks, are told in an alert.
TEST_F(ApplicationLauncherTest, TheSettingsShareButtonsTweetAndMailOnTheDesktopAndTellWhatIsNotAvailable) {
    platform::SystemInformation::setOverrides({.systemLanguage = "fr"});
    startUntilTabsShown();
    tabs().setSelectedIndex(Tabs::SETTINGS);
    settle();
    const auto settings = std::dynamic_pointer_cast<SettingsView>(tabs().activeView());
    ASSERT_TRUE(settings);
    // The share row ends the scrolled content.
    settings->scroller()->setVerticalScrollPosition(settings->scroller()->maxVerticalScrollPosition());
    settle();
    // The buttons' addresses are listed so that the loop copies no shared pointer, hence the two
    // stars. The order, Twitter, mail, Facebook, is the order in which links and alerts are
    // expected.
    const auto tapAll = [&] {
        for (const auto* button : {&settings->twitterBtn(), &settings->mailBtn(), &settings->facebookBtn()}) {
            tap(**button);
            settle();
        }
    };
    tapAll();
    // The text in percent encoding, where %20 is a space and %27 the apostrophe. Both links carry
    // it; the tweet adds the hashtag, whose # must become %23 so as not to start a fragment.
    const std::string text = "Essayez%20l%27application%20Tembrel%20https%3A%2F%2Fexample.com%2Ftembrel%2Fandroid";
    EXPECT_THAT(browser.opened(), ::testing::ElementsAre("https://twitter.com/intent/tweet?text=" + text + "%20%23Tembrel",
                                                         "mailto:?subject=Tembrel&body=" + text));
    browser.missing = true;
    tapAll();
    std::vector<std::string> alerts;
    for (const auto& shown : alert.shown()) alerts.push_back(shown.title + ": " + shown.message + " [" + shown.cancelLabel + "]");
    // Four alerts from six taps. In the first round the browser opens two links and Facebook alone
    // is refused; in the second all three are refused.
    EXPECT_THAT(alerts, ::testing::ElementsAre(
                            "Facebook: Facebook n'est pas disponible dans cette version. [OK]",
                            "Twitter: Twitter n'est pas disponible sur cet appareil. [OK]",
                            "Aucun compte de messagerie: Veuillez configurer un compte de messagerie pour envoyer un e-mail. [OK]",
                            "Facebook: Facebook n'est pas disponible dans cette version. [OK]"));
    EXPECT_EQ(browser.opened().size(), 2u);
}

TEST_F(ApplicationLauncherTest, AnAlertClosedWhileTheSaveRunsNeverStoresTheMeasureTwice) {
    const auto checkUp = checkUpAfterAMeasure();
    ASSERT_TRUE(checkUp);
    tap(*checkUp->restingButton());
    settle();
    // A message that has nothing to do with saving. Closing it is what must not confuse the save
    // still under way.
    MessagePopUp::display(std::make_shared<Message>("unrelated", "Some warning", MessageTypesEnum::WARNING));
    ASSERT_EQ(alert.open().size(), 1u);

    // tap does not run the loop, so the save has been requested but not answered when the alert is
    // closed on the next line.
    tap(*checkUp->saveButton());
    alert.closeTop();  // before the database has answered: the Save button comes back
    EXPECT_EQ(checkUp->currentState(), "with_btn");
    settle();
    EXPECT_TRUE(ApplicationGlobalModel::getInstance().isLastMeasureSaved());
    // The second press on the button that came back. The measure is already saved, so the list
    // must still hold one entry and the button must go.
    tap(*checkUp->saveButton());
    settle();
    EXPECT_EQ(UserModel::getInstance().userPulseMeasureList()->source().size(), 1u);
    EXPECT_EQ(checkUp->currentState(), "without_btn");
}

TEST_F(ApplicationLauncherTest, TheStyleSheetDeclaresEveryStyleTheScreensWear) {
    // Gathered over all the screens visited; checking takes place once at the end.
    std::map<std::string, std::string> worn;
    const auto checkUp = checkUpAfterAMeasure();
    ASSERT_TRUE(checkUp);
    tap(*checkUp->restingButton());
    // The tree is read when both the Save button and the pages are there, because components that
    // do not exist yet cannot contribute their styles.
    ASSERT_TRUE(runUntil([&] { return checkUp->saveButton()->visible() && checkUp->pageList()->length() > 0; }));
    collectStyleNames(*root, worn);
    tap(*checkUp->saveButton());
    settle();
    ASSERT_TRUE(runUntil([this] { return tabs().selectedIndex() == Tabs::HISTORY; }));
    const auto history = std::dynamic_pointer_cast<HistoryView>(tabs().activeView());
    ASSERT_TRUE(history);
    ASSERT_TRUE(runUntil([&] { return history->measureList()->length() > 0; }));
    collectStyleNames(*root, worn);
    // The Check-up and History tabs were covered above, with a measure in them; these are the
    // other three.
    for (const int tab : {Tabs::HELP, Tabs::SETTINGS, Tabs::MEASURE}) {
        tabs().setSelectedIndex(tab);
        runtime.advance(1000);
        settle();
        collectStyleNames(*root, worn);
    }
    // The pages' texts and the row's value are among them.
    EXPECT_TRUE(worn.count(ApplicationStyleSheet::MAIN_TITLE_HELP));
    EXPECT_TRUE(worn.count(ApplicationStyleSheet::BODY_TEXT_AREA));
    const auto& values = ApplicationStyleSheet::HISTORY_RESTING_VALUES;
    // The row wears one of several value styles, and any one of them shows that the row was part
    // of the walk.
    EXPECT_TRUE(std::any_of(values.begin(), values.end(), [&](const auto& value) { return worn.count(value) > 0; }));

    // What the application's sheet declares by itself, whatever a screen may have added on the way.
    auto& sheet = platform::StyleSheet::application();
    // Starts the sheet afresh and applies just the application's own rules. Otherwise a style
    // declared by a screen during the visit would hide its absence from the sheet.
    sheet.reset();
    ApplicationStyleSheet::apply();
    for (const auto& [styleName, wornBy] : worn) EXPECT_TRUE(sheet.declares(styleName)) << styleName << " worn by a " << wornBy;
}

// The desktop's window is already wide when History opens: from the start, or made wide while another
// tab was shown.
TEST_F(ApplicationLauncherTest, HistoryOpenedInAWideWindowShowsTheLandscapeChartAtOnce) {
    testing_support::ensureQtApplication();
    QWindow window;
    // Wide before the application starts, which is the first of the two cases; the second widens
    // the window while Settings is shown.
    window.resize(480, 320);
    // The desktop's orientation is the application's from here on.
    platform::QtDisplayOrientation desktop(runtime.stage(), window);
    startUntilTabsShown();
    UserModel::getInstance().addPulseMeasure(HRTypeEnum::RESTING, 62);
    settle();
    const auto openHistory = [this] {
        tabs().setSelectedIndex(Tabs::HISTORY);
        settle();
        return std::dynamic_pointer_cast<HistoryView>(tabs().activeView());
    };
    const auto resize = [&](int width, int height) {
        window.resize(width, height);
        settle();
    };

    auto history = openHistory();
    ASSERT_TRUE(history);
    // The chart has to appear with the tab itself: no resize follows that could trigger the
    // change.
    EXPECT_EQ(history->currentState(), HistoryView::LANDSCAPE_GRAPH);
    EXPECT_TRUE(history->chart());
    EXPECT_FALSE(tabs().tabBarShown());
    EXPECT_EQ(runtime.stage().stageWidth(), 480);

    resize(320, 480);
    EXPECT_EQ(history->currentState(), HistoryView::LIST_STATE);
    EXPECT_TRUE(tabs().tabBarShown());
    tabs().setSelectedIndex(Tabs::SETTINGS);
    settle();
    resize(480, 320);
    // The window is 480 wide now but the stage stays at 320: the Settings tab keeps the upright
    // layout, and the width changes when History opens.
    EXPECT_EQ(runtime.stage().stageWidth(), 320);
    history = openHistory();
    ASSERT_TRUE(history);
    EXPECT_EQ(history->currentState(), HistoryView::LANDSCAPE_GRAPH);
    EXPECT_FALSE(tabs().tabBarShown());
    EXPECT_EQ(runtime.stage().stageWidth(), 480);
}

TEST_F(ApplicationLauncherTest, TheBackKeyOnTheDetailPageClosesItsConfirmationFirstAndLeavesNoListenerBehind) {
    startUntilTabsShown();
    auto& user = UserModel::getInstance();
    user.addPulseMeasure(HRTypeEnum::RESTING, 62);
    // Two measures, because the test deletes twice and needs a row to open each time.
    user.addPulseMeasure(HRTypeEnum::RESTING, 70);
    settle();
    tabs().setSelectedIndex(Tabs::HISTORY);
    settle();
    // Null as soon as another page is active, so it also serves as the test for whether the detail
    // page is still open.
    const auto detail = [this] { return std::dynamic_pointer_cast<DetailHistoryView>(tabs().activeView()); };
    // Opens the first row, waits until the delete button can be touched, taps it and waits for the
    // confirmation. Each step runs only if the one before succeeded, so a missing row gives false
    // instead of a crash.
    const auto askToDelete = [&] {
        const auto history = std::dynamic_pointer_cast<HistoryView>(tabs().activeView());
        const auto row = history ? history->measureList()->rendererAt(0) : nullptr;
        const auto deleteShown = [&] { return detail() && Finger::canTouch(*detail()->btnDelete(), *root); };
        return row && Finger::tap(*row, *root) && runUntil(deleteShown, 5000) &&
               Finger::tap(*detail()->btnDelete(), *root) && runUntil([this] { return alert.open().size() == 1; }, 5000);
    };

    ASSERT_TRUE(askToDelete());
    // With the confirmation open, the key must do no more than close it: the page stays and no
    // exit is requested.
    lifeCycle.releaseBackKey();
    settle();
    EXPECT_TRUE(alert.open().empty());
    ASSERT_TRUE(detail());
    EXPECT_EQ(lifeCycle.exitRequests(), 0);

    // Yes, then the back key while the database deletes: the page leaves once the measure is gone.
    ASSERT_TRUE(Finger::tap(*detail()->btnDelete(), *root));
    settle();
    alert.close(DetailHistoryView::DELETE_CONFIRMATION_POPUP_UID, "1");
    // No settle after the answer above, so the key arrives while the deletion is still waiting for
    // the database.
    lifeCycle.releaseBackKey();
    settle();
    EXPECT_FALSE(detail());
    EXPECT_EQ(user.userPulseMeasureList()->source().size(), 1u);

    // The next deletion's notice reaches no page that has gone.
    ASSERT_TRUE(askToDelete());
    // This time without the back key. If the first detail page still listened, this deletion would
    // reach it as well and could navigate a second time.
    alert.close(DetailHistoryView::DELETE_CONFIRMATION_POPUP_UID, "1");
    settle();
    EXPECT_FALSE(detail());
    EXPECT_TRUE(user.userPulseMeasureList()->source().empty());
    EXPECT_EQ(lifeCycle.exitRequests(), 0);
}

// A finger that scrolls the Settings page from a control changes nothing stored: only a tap does.
TEST_F(ApplicationLauncherTest, ScrollingTheSettingsFromAControlChangesNothingAndATapStillDoes) {
    startUntilTabsShown();
    tabs().setSelectedIndex(Tabs::SETTINGS);
    settle();
    const auto settings = std::dynamic_pointer_cast<SettingsView>(tabs().activeView());
    ASSERT_TRUE(settings);
    // Both lambdas read the model afresh at each call, so a profile or settings object that was
    // replaced meanwhile is noticed.
    const auto gender = [] { return UserModel::getInstance().userProfileVO()->gender; };
    const auto storedBeep = [] { return UserModel::getInstance().userSettingsVO()->beepWithPulse; };
    const auto male = settings->genderButton()->buttonAt(0);
    // Selects the second button first, so that the first one, from which the swipe starts, would
    // change the gender if the swipe counted as a tap.
    ASSERT_TRUE(Finger::tap(*settings->genderButton()->buttonAt(1), *root));
    settle();
    ASSERT_EQ(gender(), GendersEnum::FEMALE);
    const bool beep = storedBeep();

    const std::vector<std::shared_ptr<platform::UIComponent>> controls = {male, settings->beepWithPulseSwitcher()};
    for (const auto& control : controls) {
        // Each swipe starts from the top, so the position checked after it comes from this swipe
        // and not from the previous one.
        settings->scroller()->scrollToTop();
        settle();
        ASSERT_TRUE(Finger::swipe(*control, *root, 0, -60));
        runtime.advance(1000);
        settle();
        // Without this the test could pass for the wrong reason: if the page had not moved, an
        // unchanged setting would prove nothing.
        EXPECT_GT(settings->scroller()->verticalScrollPosition(), 0) << control->typeName();
    }
    EXPECT_EQ(gender(), GendersEnum::FEMALE);
    EXPECT_EQ(storedBeep(), beep);
    // The controls' own display is checked as well as the stored values, since a button could
    // switch visibly without storing anything.
    EXPECT_EQ(settings->genderButton()->selectedIndex(), GendersEnum::FEMALE);
    EXPECT_EQ(settings->beepWithPulseSwitcher()->selected(), beep);

    settings->scroller()->scrollToTop();
    settle();
    // The counter-check: the same two controls must react to a tap, or the swipes above would have
    // passed on dead controls.
    ASSERT_TRUE(Finger::tap(*male, *root));
    ASSERT_TRUE(Finger::tap(*settings->beepWithPulseSwitcher(), *root));
    runtime.advance(1000);
    settle();
    EXPECT_EQ(gender(), GendersEnum::MALE);
    EXPECT_EQ(storedBeep(), !beep);
}

// A swipe that starts on a check-up page's link turns the page and opens nothing; a tap opens it.
TEST_F(ApplicationLauncherTest, ASwipeFromACheckUpPageLinkTurnsThePageAndOpensNothing) {
    platform::SystemInformation::setOverrides({.systemLanguage = "fr"});
    const auto checkUp = checkUpAfterAMeasure();
    ASSERT_TRUE(checkUp);
    ASSERT_TRUE(Finger::tap(*checkUp->restingButton(), *root));
    const auto& pages = checkUp->pageList();
    ASSERT_TRUE(runUntil([&] { return pages->length() > 1; }));
    std::shared_ptr<platform::Button> link;
    size_t page = 0;
    // Stops before the last page, because the swipe needs a page after the one with the link to
    // turn to.
    for (; page + 1 < pages->length(); ++page) {
        // Pages lie side by side, each as wide as the list: with a width of 320, page 2 begins at
        // 640.
        pages->setScrollPosition(static_cast<double>(page) * pages->layoutWidth());
        settle();
        if ((link = buttonLabelled(*pages->rendererAt(page), "www.example.com"))) break;
    }
    ASSERT_TRUE(link) << "no page before the last one has the link";
    // Half a page to the left, starting on the link itself, so the same touch could be taken for a
    // tap or for a turn.
    ASSERT_TRUE(Finger::swipe(*link, *root, -pages->layoutWidth() / 2, 0));
    runtime.advance(1000);
    settle();
    EXPECT_EQ(pages->currentPage(), page + 1);
    EXPECT_TRUE(browser.opened().empty());

    pages->setScrollPosition(static_cast<double>(page) * pages->layoutWidth());
    settle();
    // Looked up again after scrolling back, so the tap goes to the button in the renderer that
    // shows the page now.
    link = buttonLabelled(*pages->rendererAt(page), "www.example.com");
    ASSERT_TRUE(link && Finger::tap(*link, *root));
    settle();
    EXPECT_THAT(browser.opened(), ::testing::ElementsAre("https://www.example.com/"));
}

}  // namespace
