// The failed-measure page on the display: its texts read from the ended measure, and its two buttons
// sending their notices on the bus.
#include "views/NonValidResultView.hpp"

#include "ScreensFixture.hpp"
#include "framework/gui/healthsensorconsole/IHealthSensorConsole.hpp"
#include "framework/healthsensors/pulsesensor/IPulseSensor.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "healthsensors/veltrin/gui/mobiles/event/ConsoleEvent.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/package/Package.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Label.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "views/NonValidResultData.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace screens_tests {
namespace {

using ::testing::NiceMock;
using ::testing::Return;

class EndedSensor : public IPulseSensor {
public:
    MOCK_METHOD(std::string, applicationVersion, (), (const, override));
    MOCK_METHOD(int, mode, (), (const, override));
    MOCK_METHOD(int, state, (), (const, override));
    MOCK_METHOD(bool, smartMeasureMode, (), (const, override));
    MOCK_METHOD(int, measureStatus, (), (const, override));
    MOCK_METHOD(int, measureEndingType, (), (const, override));
    MOCK_METHOD(PulseMeasureResult, pulseMeasureResult, (), (const, override));
    MOCK_METHOD(double, fcr, (), (const, override));
    MOCK_METHOD(double, currentFCR, (), (const, override));
    MOCK_METHOD(double, meanFCR, (), (const, override));
    MOCK_METHOD(uint32_t, measureRunDuration, (), (const, override));
    MOCK_METHOD(uint32_t, currentMeasureDuration, (), (const, override));
    MOCK_METHOD(uint32_t, currentMeasureRunDuration, (), (const, override));
    MOCK_METHOD(uint32_t, actualMeasureDuration, (), (const, override));
    MOCK_METHOD(int32_t, KVR, (), (const, override));
    MOCK_METHOD(int32_t, KVRmean, (), (const, override));
    MOCK_METHOD(std::shared_ptr<const PulseSignalSample>, currentPulseSignalSample, (), (const, override));
    MOCK_METHOD(double, PCR, (), (const, override));
    MOCK_METHOD(double, PSQ, (), (const, override));
    MOCK_METHOD(double, PSA, (), (const, override));
    MOCK_METHOD(double, PSM, (), (const, override));
    MOCK_METHOD(void, startMeasure, (uint32_t, uint32_t), (override));
    MOCK_METHOD(void, stopMeasure, (), (override));
    MOCK_METHOD(void, reset, (), (override));
    MOCK_METHOD(void, setSmartMeasureMode, (bool), (override));
    MOCK_METHOD(void, playMeasure, (), (override));
};

class EndedConsole : public IHealthSensorConsole {
public:
    explicit EndedConsole(std::vector<Message> warnings)
        : _warnings(std::make_shared<WarningList>(std::move(warnings))),
          _translations(*platform::XmlDocument::parse(
              platform::Package::readFile("languages/VeltrinMobileConsole_en_EN.xml"))) {}
    void attachHealthSensor(const std::shared_ptr<IPulseSensor>&) override {}
    void run(bool) override {}
    void resetConsole(bool, bool, bool) override {}
    void enableStopButton(bool) override {}
    int state() const override { return 5; }
    std::shared_ptr<const WarningList> warningMessages() const override { return _warnings; }
    platform::XmlElement consoleTranslationsXml() const override { return _translations.root(); }

private:
    std::shared_ptr<WarningList> _warnings;
    platform::XmlDocument _translations;
};

class NonValidResultViewTest : public ::testing::Test {
protected:
    std::shared_ptr<NonValidResultView> show(int ending, int status, std::vector<Message> warnings = {}) {
        auto sensor = std::make_shared<NiceMock<EndedSensor>>();
        ON_CALL(*sensor, measureEndingType()).WillByDefault(Return(ending));
        ON_CALL(*sensor, measureStatus()).WillByDefault(Return(status));
        auto view = std::make_shared<NonValidResultView>();
        view->setData(NonValidResultData{sensor, std::make_shared<EndedConsole>(std::move(warnings))});
        view->setLayoutSize(320, 480);
        root->addChild(view);
        view->initialize();
        platform::UIComponent::validateNow();
        return view;
    }
    void tap(const platform::UIComponent& component) {
        const auto centre = component.localToGlobal({component.layoutWidth() / 2, component.layoutHeight() / 2});
        root->pointerDown(centre.x, centre.y);
        root->pointerUp(centre.x, centre.y);
    }

    ScreensFixture app;
    std::shared_ptr<platform::DisplayRoot> root = platform::DisplayRoot::of(app.runtime.stage());
};

TEST_F(NonValidResultViewTest, ShowsTheErrorOfTheMeasureWithItsAdvice) {
    const auto view = show(PulseMeasureEndingsEnum::FINGER_DETECTION_TIMEOUT, PulseMeasureStatusEnum::FAILED);
    EXPECT_EQ(view->mainTitle()->text(), "Oops! sorry, our system could not determine your heart rate");
    EXPECT_EQ(view->warningText()->text(), "\u2022 Error: finger not detected!\n");
    EXPECT_TRUE(view->adviceText()->text().starts_with("Reminder : ")) << view->adviceText()->text();
    EXPECT_EQ(view->advice2Text()->text(), "We suggest you to read guidelines carefully before trying again");
    EXPECT_EQ(view->helpButton()->label(), "Help");
    EXPECT_EQ(view->retryButton()->label(), "Start again");
    EXPECT_FALSE(view->tabBarVisible());
    EXPECT_FALSE(view->actionBarVisible());
}

TEST_F(NonValidResultViewTest, HelpAndRetrySendTheirNoticesOnTheBus) {
    const auto view = show(PulseMeasureEndingsEnum::MEASURE_TIMEOUT, PulseMeasureStatusEnum::FINISHED_NONVALID,
                           {Message("lowFrameRate", "Slow camera", -1, 3)});
    EXPECT_EQ(view->advice2Text()->text(), "");
    std::vector<std::string> heard;
    const auto listen = [&](const std::string& type) {
        return ApplicationEventDispatcher::addEventListener(type, [&](const platform::Event& e) { heard.push_back(e.type()); });
    };
    const auto help = listen(ConsoleEvent::FAIL_HELP_CALL), retry = listen(ConsoleEvent::FAIL_RETRY_CALL);
    tap(*view->helpButton());
    tap(*view->retryButton());
    EXPECT_EQ(heard, (std::vector<std::string>{"FailHelpCall", "FailRetryCall"}));
    ApplicationEventDispatcher::removeEventListener(ConsoleEvent::FAIL_HELP_CALL, help);
    ApplicationEventDispatcher::removeEventListener(ConsoleEvent::FAIL_RETRY_CALL, retry);
    root->removeChild(*view);
}

}  // namespace
}  // namespace screens_tests
