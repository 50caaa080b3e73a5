// The measure screen in the application's navigation: whole measures over the synthetic fingertip,
// routed to the Check-up tab or to the failed-measure page, and the console reset when the tab is left.
#include "views/MeasureView.hpp"

#include "MeasureSetUp.hpp"
#include "ScreensFixture.hpp"
#include "enum/ApplicationTabbedViewIndexEnum.hpp"
#include "events/ApplicationEvent.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleEvents.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleStatesEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraph.hpp"
#include "framework/gui/graphscreen/GraphScreen.hpp"
#include "framework/gui/miscalleneous/pulseparameterbox/PulseParameterBox.hpp"
#include "framework/gui/miscalleneous/pulseparameterbox/PulseParameterBoxStatesEnum.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/skin/VeltrinConsoleSkin.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/persitent/SettingsModel.hpp"
#include "navigators/TabbedView.hpp"
#include "platform/camera/SyntheticCamera.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/services/RecordingAnalytics.hpp"
#include "platform/services/RecordingRateDialog.hpp"
#include "platform/services/VirtualLifeCycle.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/TabbedViewNavigator.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "support/DefaultCamera.hpp"
#include "views/NonValidResultView.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace screens_tests {
namespace {

using Tabs = ApplicationTabbedViewIndexEnum;

// Plays whole measures through the application's navigation: a synthetic camera supplies the
// picture, the pointer presses the console's start button and the runtime's clock is advanced by
// hand. The tests then read the outcome from the selected tab, the page stack, the console and the
// global model, which the views and the tests share. The constructor leaves the measure tab open
// and settled, so a test can press start at once. The failing variant changes only the camera's
// settings.
class MeasureViewTest : public ::testing::Test {
protected:
    explicit MeasureViewTest(platform::SyntheticCamera::Settings settings = {})
        : camera(std::make_shared<platform::SyntheticCamera>(settings)), defaultCamera(camera) {
        prepareTheMeasure(app);
        main = std::make_shared<platform::ViewNavigator>();
        // Registered before the first view is set, so views can find the navigator in the model
        // while they are being built.
        ApplicationGlobalModel::getInstance().setMainApplicationViewNavigator(main);
        TabbedView::RootViews roots;
        // Each tab gets an empty view first and the measure tab is replaced afterwards; in the
        // other order the loop would overwrite the measure screen.
        for (auto& root : roots) root = [] { return std::make_shared<platform::View>(); };
        roots[Tabs::MEASURE] = [] { return std::make_shared<MeasureView>(); };
        // The factory takes its own copy of `roots`, since it may be called after this local has
        // gone.
        main->setFirstView([roots] { return std::make_shared<TabbedView>(roots); });
        main->setWidth(320);
        main->setHeight(480);
        root->addChild(main);
        main->initialize();
        settle();
        // Read only after settling, when the view has been created. The cast gives null if the
        // model holds no measure view, which the first test checks.
        measureView = std::dynamic_pointer_cast<MeasureView>(ApplicationGlobalModel::getInstance().measureView());
    }
    ~MeasureViewTest() override {
        // The navigator leaves the stage while the fixture's members still exist, and the
        // application-wide skin library is emptied so that the next test starts without this one's
        // skins.
        root->removeChild(*main);
        platform::SkinLibrary::application().clear();
    }

    // The second validation lays out whatever the settled work has changed.
    void settle() {
        platform::UIComponent::validateNow();
        app.settle();
        platform::UIComponent::validateNow();
    }
    // Presses the console's start button and runs until the end of the measure is announced.
    bool measure() {
        auto& console = dynamic_cast<VeltrinMobileConsole&>(*measureView->sensorConsole());
        // The bounds are in the root's coordinates, as the pointer calls are: a button at x 110
        // and 100 wide is pressed at 160.
        const auto bounds = console.startButtonActive()->getBounds(root.get());
        root->pointerDown(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        root->pointerUp(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        bool ended = false;
        // The listener is in place before the clock advances, so an end announced during any step
        // is caught.
        console.addEventListener(HealthSensorConsoleEvents::CONSOLE_END_OF_MEASURE_EVENT.type(),
                                 [&](const platform::Event&) { ended = true; });
        // Runs in steps of 50 ms and stops after the step in which the end came. At 60000 ms,
        // after 1200 steps, it gives up and the method returns false, so a measure that never ends
        // fails the test instead of hanging it.
        for (int waited = 0; waited < 60000 && !ended; waited += 50) app.runtime.advance(50);
        // Lets the page or tab change that follows the end finish before the caller looks at it.
        settle();
        return ended;
    }
    int selectedTab() const { return ApplicationGlobalModel::getInstance().mainTabbedViewNavigator()->selectedIndex(); }
    int consoleState() const { return measureView->sensorConsole()->state(); }

    // Members are built in this order: `root` needs the stage of `app`, and `defaultCamera` needs
    // `camera`. Destruction runs the other way, so `app` goes last.
    ScreensFixture app;
    std::shared_ptr<platform::SyntheticCamera> camera;
    testing_support::DefaultCamera defaultCamera;
    // These three exist before the constructor's body builds the views. `analytics` keeps the
    // calls as texts in order, and `lifeCycle` lets a test send the application to the background
    // and back.
    platform::RecordingRateDialog rateDialog;
    platform::RecordingAnalytics analytics;
    platform::VirtualLifeCycle lifeCycle;
    std::shared_ptr<platform::DisplayRoot> root = platform::DisplayRoot::of(app.runtime.stage());
    std::shared_ptr<platform::ViewNavigator> main;
    std::shared_ptr<MeasureView> measureView;
};

TEST_F(MeasureViewTest, RunsTheConsoleOnTheEngineOnceLoaded) {
    ASSERT_TRUE(measureView);
    ASSERT_TRUE(measureView->sensorConsole());
    ASSERT_TRUE(measureView->sensor());
    // No button has been pressed: settling in the constructor is enough to bring the console to
    // this state.
    EXPECT_EQ(consoleState(), HealthSensorConsoleStatesEnum::CONSOLE_RUNNING_STATE);
    EXPECT_EQ(measureView->sensorConsole()->name(), "sensorConsole");
    EXPECT_EQ(selectedTab(), Tabs::MEASURE);
    EXPECT_TRUE(ApplicationGlobalModel::getInstance().quitOnBackButton());
}

TEST_F(MeasureViewTest, AValidMeasureGoesToTheCheckUpTabWithItsValue) {
    auto& model = ApplicationGlobalModel::getInstance();
    // Both values are set to the opposite of what is expected below, so the checks prove that the
    // measure replaced them.
    model.setLastMeasureType(1);
    model.setIsLastMeasureSaved(true);
    ASSERT_TRUE(measure());
    EXPECT_EQ(selectedTab(), Tabs::CHECKUP);
    EXPECT_NEAR(model.lastMeasureValue(), 75, 3);
    EXPECT_EQ(model.lastMeasureType(), -1);
    EXPECT_FALSE(model.isLastMeasureSaved());
    // The match is exact: an extra call, or the two in another order, fails.
    EXPECT_THAT(analytics.calls(), ::testing::ElementsAre("event MeasureAttempted", "event MeasureSucceed"));
    EXPECT_EQ(SettingsModel::getInstance().settingsVO()->successAttemptBeforeRate, 1);
    // Leaving the tab after a valid measure clears only the messages: the curve and the value stay.
    EXPECT_EQ(consoleState(), HealthSensorConsoleStatesEnum::CONSOLE_READY_FOR_NEXT_RUN_STATE);
    EXPECT_FALSE(model.quitOnBackButton());
    const auto& console = dynamic_cast<VeltrinMobileConsole&>(*measureView->sensorConsole());
    EXPECT_TRUE(console.graphScreen()->topSignalGraph()->timeReference().has_value());
    const auto& box = static_cast<const PulseParameterBox&>(*console.graphScreen()->topHealthParameterBox());
    EXPECT_EQ(box.state(), static_cast<uint32_t>(PulseParameterBoxStatesEnum::FREEZED));
    // The box still shows the mean that the sensor holds, so neither was cleared on the way to the
    // other tab.
    EXPECT_EQ(box.valueField().text(), std::to_string(measureView->sensor()->pulseMeasureResult().KVRmean()));
}

TEST_F(MeasureViewTest, LeavingTheTabDuringAMeasureStopsIt) {
    auto& console = dynamic_cast<VeltrinMobileConsole&>(*measureView->sensorConsole());
    const auto bounds = console.startButtonActive()->getBounds(root.get());
    root->pointerDown(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    root->pointerUp(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    // The press is repeated here because `measure()` would run on to the end; after 5000 ms the
    // measure is still under way when the tab changes.
    app.runtime.advance(5000);
    ApplicationGlobalModel::getInstance().mainTabbedViewNavigator()->setSelectedIndex(Tabs::HELP);
    settle();
    EXPECT_EQ(consoleState(), HealthSensorConsoleStatesEnum::CONSOLE_READY_FOR_NEXT_RUN_STATE);
    // Unlike after a valid measure, the sensor itself is reset.
    EXPECT_EQ(measureView->sensor()->state(), VeltrinStatesEnum::RESET_STATE);
}

class FailedMeasureTest : public MeasureViewTest {
protected:
    FailedMeasureTest() : MeasureViewTest(noFinger()) {}
    // Static, because it is called to make the base's argument, before the fixture exists.
    static platform::SyntheticCamera::Settings noFinger() {
        platform::SyntheticCamera::Settings settings;
        settings.fingerOnLens = false;
        return settings;
    }
};

TEST_F(FailedMeasureTest, AFailedMeasurePushesThePageWhoseBackKeyReturnsToAClearedMeasureTab) {
    // True means only that the end was announced, which happens for a failed measure too.
    ASSERT_TRUE(measure());
    EXPECT_EQ(selectedTab(), Tabs::MEASURE);
    // The page lies over the tabbed view, which is why the measure tab is still the selected one.
    ASSERT_EQ(main->length(), 2u);
    const auto page = std::dynamic_pointer_cast<NonValidResultView>(main->activeView());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->warningText()->text(), "\u2022 Error: finger not detected!\n");
    EXPECT_FALSE(ApplicationGlobalModel::getInstance().quitOnBackButton());
    EXPECT_THAT(analytics.calls(), ::testing::ElementsAre("event MeasureAttempted", "event MeasureFailed"));

    // Back from the background with the page open: the back key is still the page's.
    lifeCycle.deactivate();
    lifeCycle.activate();
    EXPECT_FALSE(ApplicationGlobalModel::getInstance().quitOnBackButton());

    // The back key is played by its event on the application's bus, which the page listens to
    // while it is open.
    ApplicationEventDispatcher::dispatchEvent(ApplicationEvent(ApplicationEvent::BACKBUTTON_KEY_UP));
    settle();
    EXPECT_EQ(main->length(), 1u);
    EXPECT_EQ(selectedTab(), Tabs::MEASURE);
    EXPECT_TRUE(ApplicationGlobalModel::getInstance().quitOnBackButton());
    EXPECT_EQ(consoleState(), HealthSensorConsoleStatesEnum::CONSOLE_READY_FOR_NEXT_RUN_STATE);
    // The bus outlives the page, so a listener left behind would answer later back keys.
    EXPECT_FALSE(ApplicationEventDispatcher::hasEventListener(ApplicationEvent::BACKBUTTON_KEY_UP));
}

}  // namespace
}  // namespace screens_tests
