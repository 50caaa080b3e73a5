// The console alone, as `tembrel --console` hosts it, on the virtual loop: built from the shipped
// package it loads and runs; from refused settings it tells why it cannot be built, once, and ends
// cleanly; left to run by itself, it closes the warning of a finger lifted during the run and ends.
#include "DesktopConsole.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsole.hpp"
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/gui/messagepopup/view/MessagePopUpView.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/tracing/VeltrinTracing.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/skin/VeltrinConsoleSkin.hpp"
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "platform/camera/RecordedCamera.hpp"
#include "platform/camera/SyntheticCamera.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/views/StyleSheet.hpp"
#include "support/DefaultCamera.hpp"
#include "support/PackageCopy.hpp"
#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

void forgetTheConfiguration() {
    AppConfig::setPopUpViewMaker({});
    SensorAppConfig::resetForTests();
    MessagePopUp::resetForTests();
    VeltrinTracing::resetForTests();
    AppConfig::resetForTests();
    platform::StyleSheet::application().reset();
    platform::SkinLibrary::application().clear();
}

// As the entry starts the console alone.
void freshConfiguration() {
    forgetTheConfiguration();
    VeltrinConsoleSkin::registerIn(platform::SkinLibrary::application());
}

class DesktopConsoleTest : public ::testing::Test {
protected:
    DesktopConsoleTest() { freshConfiguration(); }
    ~DesktopConsoleTest() override { forgetTheConfiguration(); }

    // Started and run until nothing is left to do; the failures it reported.
    std::vector<std::string> run(DesktopConsole& desk) {
        std::vector<std::string> failures;
        desk.onFailure = [&failures](const std::string& reason) { failures.push_back(reason); };
        desk.start();
        for (int second = 0; second < 5; ++second) runtime.advance(1000);
        desk.onFailure = nullptr;
        return failures;
    }

    platform::VirtualRuntime runtime;
    testing_support::DefaultCamera camera{std::make_shared<platform::SyntheticCamera>()};
    testing_support::PopUpRecorder popUps;
    std::shared_ptr<platform::DisplayRoot> root = platform::DisplayRoot::of(runtime.stage());
    DesktopConsole::CameraSensorMaker sensor = [] { return std::make_shared<MobileCameraSensor>(); };
};

TEST_F(DesktopConsoleTest, TheShippedConsoleLoadsAndRuns) {
    {
        DesktopConsole desk(runtime.stage(), root, sensor);
        EXPECT_TRUE(run(desk).empty());
        ASSERT_TRUE(desk.running());
        EXPECT_EQ(desk.console()->parent(), root.get());
    }
    EXPECT_EQ(root->numChildren(), 0u);
}

TEST_F(DesktopConsoleTest, RefusedSettingsTellWhyAndEndCleanly) {
    struct Case {
        std::string shipped, replacement, reason;
    };
    const Case cases[] = {
        {"width=\"152\"", "width=\"1e400\"", "Invalid format number in signalGraphSettingsXml"},
        {"timeLineSpan=\"5000\"", "timeLineSpan=\"0\"", "timeLineSpan"},
        {"graphScreen", "graphScreenGone", "Missing messageQueueBoxSettingsXml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replacement);
        freshConfiguration();
        testing_support::PackageCopy package("VeltrinWatchLikeMobileConsole.xml", {{c.shipped, c.replacement}}, true);
        auto desk = std::make_unique<DesktopConsole>(runtime.stage(), root, sensor);
        const auto failures = run(*desk);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures.front().find(c.reason), std::string::npos) << failures.front();
        EXPECT_FALSE(desk->running());
        EXPECT_NO_THROW(desk.reset());
        runtime.runUntilIdle();
    }
}

// The first 13 s of a real fingertip recording, then the lens without the finger: the engine stops the
// run on the motion and the console waits for its warning to be closed before it ends the measure.
TEST_F(DesktopConsoleTest, LeftToItselfItClosesTheWarningOfALiftedFingerAndTheMeasureEnds) {
    const testing_support::DefaultCamera lifted{std::make_shared<platform::RecordedCamera>(
        platform::MeanColourRecording::load(TEMBREL_APP_TEST_DIR "/finger-lifted-at-13s.csv"))};
    const auto popUpView = DesktopConsole::drawPopUpsOn(root);
    DesktopConsole desk(runtime.stage(), root, sensor);
    int ends = 0;
    bool warningShownAtTheEnd = false;
    desk.onEndOfMeasure = [&] {
        ++ends;
        warningShownAtTheEnd = MessagePopUp::currentMessage() || popUpView->okButton()->parent();
    };
    desk.runUnattended(popUpView);
    EXPECT_TRUE(run(desk).empty());
    for (int second = 0; second < 60 && ends == 0; ++second) runtime.advance(1000);

    ASSERT_EQ(popUps.requests().size(), 1u);
    EXPECT_EQ(popUps.requests().front().id, "fingerMotion");
    EXPECT_EQ(desk.engine()->measureEndingType(), PulseMeasureEndingsEnum::FINGER_MOTION_DURING_RUNNING);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(warningShownAtTheEnd);
}

}  // namespace
