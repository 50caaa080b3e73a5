// Every screen destroyed while each of its waits is pending: the answers it waited for then come (the
// database's, the bus's, the phone's services'), and none reaches it. A call into a destroyed screen
// is caught by the sanitizers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "MeasureSetUp.hpp"
#include "ScreensFixture.hpp"
#include "events/ApplicationDataEvent.hpp"
#include "events/ApplicationEvent.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "platform/camera/SyntheticCamera.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/services/DisplayOrientation.hpp"
#include "platform/services/NativeAlertEvent.hpp"
#include "platform/services/OrientationChangeEvent.hpp"
#include "platform/services/RecordingAnalytics.hpp"
#include "platform/services/RecordingNativeAlert.hpp"
#include "platform/services/RecordingRateDialog.hpp"
#include "platform/services/VirtualLifeCycle.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/StyleSheet.hpp"
#include "platform/views/ToggleSwitch.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "support/DefaultCamera.hpp"
#include "views/CheckUpView.hpp"
#include "views/MeasureView.hpp"
#include "views/history/HistoryView.hpp"
#include "views/settings/SettingsView.hpp"

namespace screens_tests {
namespace {

// Opens a screen on a navigator of its own, starts something it has to wait for, drops the
// navigator, and then sends the answers through the channels the screens listen on. The test walks
// a table of waits, where a row names a screen, the action that begins the wait and a probe for
// the matching listener. The probe must hold before the drop and fail after it, while a weak
// pointer shows that the screen itself is gone. The fixture's runtime, services and display root
// serve all the rows in turn; the navigator is made anew for each.
class ScreenWaitsTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so camera exists when defaultCamera takes
    // it, and the services below exist before this body prepares the measure.
    ScreenWaitsTest() : camera(std::make_shared<platform::SyntheticCamera>()), defaultCamera(camera) {
        ApplicationStyleSheet::apply();
        prepareTheMeasure(app);
        app.setProfile(30, GendersEnum::MALE);
    }
    // The skin library and the style sheet are shared by the whole process, so they are emptied
    // here; otherwise the next test would start with this one's skins and styles.
    ~ScreenWaitsTest() override {
        platform::SkinLibrary::application().clear();
        platform::StyleSheet::application().reset();
    }

    // Validates twice: first so that pending layout is done when the app's waiting work runs, then
    // for whatever the answers changed on the screen.
    void settle() {
        platform::UIComponent::validateNow();
        app.settle();
        platform::UIComponent::validateNow();
    }
    // The component must be laid out by now, since its size gives the point to press. Nothing is
    // settled here, unlike in the settings tests' tap(), so a save started by the press stays
    // unanswered.
    void press(const platform::UIComponent& component) {
        const auto centre = component.localToGlobal({component.layoutWidth() / 2, component.layoutHeight() / 2});
        root->pointerDown(centre.x, centre.y);
        root->pointerUp(centre.x, centre.y);
    }
    // The screen alone on a stack of the display, created and not yet settled.
    std::shared_ptr<platform::View> open(const platform::ViewNavigator::ViewFactory& screen) {
        navigator = std::make_shared<platform::ViewNavigator>();
        navigator->setFirstView(screen);
        navigator->setWidth(320);
        navigator->setHeight(480);
        root->addChild(navigator);
        navigator->initialize();
        // Without app.settle(), a wait begun while the screen is being created is still pending on
        // return; the console loading row depends on it, as its begin does nothing.
        platform::UIComponent::validateNow();
        return navigator->activeView();
    }
    // Drops the stack and every hold on its screen, as the end of the run does.
    void close() {
        // The root has to let go first, because removeChild takes the navigator by reference and
        // the reset below empties the pointer it comes from.
        root->removeChild(*navigator);
        navigator.reset();
        ApplicationGlobalModel::resetForTests();
    }
    void sendEveryAwaitedAnswer() {
        // Lets the answers the screen really asked for arrive first; the events sent by hand below
        // then reach every channel used by the table, whichever row is running.
        settle();
        for (const auto* type :
             {&ApplicationDataEvent::PULSEMEASURE_DATA_SAVED, &ApplicationDataEvent::PULSEMEASURE_DATA_UPDATED,
              &ApplicationDataEvent::PULSEMEASURE_DATA_DELETED, &ApplicationDataEvent::USERSETTINGSANDPROFILE_UPDATED})
            ApplicationDataEvent::send(*type);
        ApplicationEventDispatcher::dispatchEvent(MessagePopUpEvent(MessagePopUpEvent::CLOSE));
        ApplicationEventDispatcher::dispatchEvent(ApplicationEvent(ApplicationEvent::BACKBUTTON_KEY_UP));
        lifeCycle.dispatchEvent(platform::Event(platform::LifeCycle::DEACTIVATE));
        lifeCycle.dispatchEvent(platform::Event(platform::LifeCycle::ACTIVATE));
        orientation.dispatchEvent(platform::OrientationChangeEvent(platform::OrientationChangeEvent::ORIENTATION_CHANGE,
                                                                   platform::DisplayOrientation::ROTATED_LEFT));
        alert.dispatchEvent(platform::NativeAlertEvent(platform::NativeAlertEvent::CLOSE, 1, "1"));
        // Moves the clock on by 5000 ms, so that a timer left behind by the screen would come due,
        // and settles what it started.
        app.runtime.advance(5000);
        settle();
    }

    // Comes first because root is initialised from its stage; destruction runs in reverse, so the
    // display objects and services go before the runtime.
    ScreensFixture app;
    std::shared_ptr<platform::SyntheticCamera> camera;
    testing_support::DefaultCamera defaultCamera;
    platform::RecordingNativeAlert alert;
    platform::RecordingRateDialog rateDialog;
    platform::RecordingAnalytics analytics;
    platform::VirtualLifeCycle lifeCycle;
    platform::VirtualDisplayOrientation orientation;
    std::shared_ptr<platform::DisplayRoot> root = platform::DisplayRoot::of(app.runtime.stage());
    std::shared_ptr<platform::ViewNavigator> navigator;
};

TEST_F(ScreenWaitsTest, NoWaitOutlivesItsScreen) {
    using Bus = ApplicationEventDispatcher;
    struct Wait {
        const char* name;
        platform::ViewNavigator::ViewFactory screen;
        // Must stop while the answer is still owed. It gets the base type because the rows share
        // one signature; a row casts to the screen its own factory made.
        std::function<void(platform::View&)> begin;
        // Whether the wait is registered.
        std::function<bool()> pending;
    };
    const auto measureScreen = [] { return std::make_shared<MeasureView>(); };
    const auto settingsScreen = [] { return std::make_shared<SettingsView>(""); };
    // The measure screen hears ACTIVATE both while its console loads and while it runs, so both of
    // its rows share this probe.
    const auto lifeCycleHeard = [this] { return lifeCycle.hasEventListener(platform::LifeCycle::ACTIVATE); };
    const std::vector<Wait> waits{
        {"the measure screen's console loading", measureScreen, [](platform::View&) {}, lifeCycleHeard},
        {"the measure screen's running console", measureScreen, [this](platform::View&) { settle(); }, lifeCycleHeard},
        {"the check-up's save", [] { return std::make_shared<CheckUpView>(); },
         [this](platform::View& view) {
             // The first settle makes the resting button pressable, the second brings up what
             // follows the choice. None comes after the save button, so the save is left open.
             settle();
             press(*static_cast<CheckUpView&>(view).restingButton());
             settle();
             press(*static_cast<CheckUpView&>(view).saveButton());
         },
         [] { return Bus::hasEventListener(ApplicationDataEvent::PULSEMEASURE_DATA_SAVED); }},
        {"the history's orientation", [] { return std::make_shared<HistoryView>(); },
         [this](platform::View&) { settle(); },
         [this] { return orientation.hasEventListener(platform::OrientationChangeEvent::ORIENTATION_CHANGE); }},
        {"the settings' save", settingsScreen,
         [this](platform::View& view) {
             settle();
             press(*static_cast<SettingsView&>(view).beepWithPulseSwitcher());
         },
         [] { return Bus::hasEventListener(ApplicationDataEvent::USERSETTINGSANDPROFILE_UPDATED); }},
        {"the settings' date chooser", settingsScreen,
         [this](platform::View& view) {
             settle();
             press(*static_cast<SettingsView&>(view).dateOfBirthButton());
             // 50 ms more than the slide lasts, so the chooser stands open and its back-key
             // listener is what remains pending.
             app.runtime.advance(SettingsView::CHOOSER_SLIDE_MS + 50);
             settle();
         },
         [] { return Bus::hasEventListener(ApplicationEvent::BACKBUTTON_KEY_UP); }},
    };
    app.storeMeasure(HRTypeEnum::RESTING, 62);
    for (const auto& wait : waits) {
        SCOPED_TRACE(wait.name);
        auto& model = ApplicationGlobalModel::getInstance();
        // close() resets the model at the end of a row, so the unsaved measure of 62 is set again
        // before the next screen is created.
        model.setLastMeasureValue(62);
        model.setLastMeasureType(-1);
        model.setIsLastMeasureSaved(false);
        // The shared pointer returned by open() ends with this statement, so the test itself does
        // not keep the screen alive.
        std::weak_ptr<platform::View> screen = open(wait.screen);
        ASSERT_FALSE(screen.expired());
        wait.begin(*screen.lock());
        // A wait that was not begun would also be absent after the close, and the row would then
        // prove nothing.
        ASSERT_TRUE(wait.pending());
        close();
        ASSERT_TRUE(screen.expired());
        // An expired screen does not show this by itself: a listener could stay registered after
        // its screen is gone and be called by the answers sent next.
        EXPECT_FALSE(wait.pending());
        sendEveryAwaitedAnswer();
    }
}

}  // namespace
}  // namespace screens_tests
