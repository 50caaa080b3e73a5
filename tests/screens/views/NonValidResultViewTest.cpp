// The failed-measure page on the display: its texts read from the ended measure, its two buttons
// sending their notices on the bus, and, painted in each language for each way a measure fails, both
// buttons whole on the 320 x 480 screen and the scroll indicator shown where texts lie under them.
#include "views/NonValidResultView.hpp"

#include "ScreensFixture.hpp"
#include "framework/gui/healthsensorconsole/IHealthSensorConsole.hpp"
#include "framework/healthsensors/pulsesensor/IPulseSensor.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"
#include "TextShownWhole.hpp"
#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppLocaleEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "healthsensors/veltrin/gui/mobiles/event/ConsoleEvent.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/package/Package.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/Scroller.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "support/KeptPicture.hpp"
#include "support/PixelColor.hpp"
#include "support/QtTestApplication.hpp"
#include "views/NonValidResultData.hpp"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace screens_tests {
namespace {

using ::testing::NiceMock;
using ::testing::Return;

// Shows the failed-measure page without running a measure: a mock sensor answers for the ending
// and the status, a small console holds the warnings and the translations, and `show()` pushes the
// page with both as its data. The plain tests read the texts and tap the buttons. The
// parameterised ones go through every pairing of language and failure kind, paint the stage into
// an image and compare positions and contrast. The language goes to the fixture first, because the
// console's texts are chosen by the configured locale when it is built.
class EndedSensor : public IPulseSensor {
public:
    MOCK_METHOD(std::string, applicationVersion, (), (const, override));
    MOCK_METHOD(int, mode, (), (const, override));
    MOCK_METHOD(int, state, (), (const, override));
    MOCK_METHOD(bool, smartMeasureMode, (), (const, override));
    // This and the ending type below are the two answers `show()` sets; the other methods return
    // the default of their type, such as 0, false or a null pointer.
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

// The console of the ended measure, in the language of the configuration.
class EndedConsole : public IHealthSensorConsole {
public:
    // The result of the parse is dereferenced at once, so a translation file must exist for the
    // locale in use. The locale is read here, and a later change of language would not reach this
    // console.
    explicit EndedConsole(std::vector<Message> warnings)
        : _warnings(std::make_shared<WarningList>(std::move(warnings))),
          _translations(*platform::XmlDocument::parse(platform::Package::readFile(
              "languages/VeltrinMobileConsole_" + AppLocaleEnum::toString(AppConfig::applicationLocale()) + ".xml"))) {}
    // The commands do nothing: the measure is already over, and the page is tested for what it
    // reads from the console.
    void attachHealthSensor(const std::shared_ptr<IPulseSensor>&) override {}
    void run(bool) override {}
    void resetConsole(bool, bool, bool) override {}
    void enableStopButton(bool) override {}
    int state() const override { return 5; }
    std::shared_ptr<const WarningList> warningMessages() const override { return _warnings; }
    // The element comes from the document kept as a member, so the document lives as long as the
    // console.
    platform::XmlElement consoleTranslationsXml() const override { return _translations.root(); }

private:
    std::shared_ptr<WarningList> _warnings;
    platform::XmlDocument _translations;
};

class NonValidResultViewTest : public ::testing::Test {
protected:
    // The plain tests run in English; the painted ones pass the language of their parameter.
    explicit NonValidResultViewTest(const std::string& language = "en") : app(language) {}

    ~NonValidResultViewTest() override {
        // `main` is null until `show()` is called, so a test that never shows the page has nothing
        // to remove.
        if (main) root->removeChild(*main);
    }

    // The page pushed on the application's view stack of a 320 x 480 screen, as the measure screen
    // pushes it.
    std::shared_ptr<NonValidResultView> show(int ending, int status, std::vector<Message> warnings = {}) {
        // The nice mock stays quiet about calls without a set answer, and `ON_CALL` sets answers
        // without demanding that they be asked for. The page may thus read the sensor as often as
        // it likes.
        auto sensor = std::make_shared<NiceMock<EndedSensor>>();
        ON_CALL(*sensor, measureEndingType()).WillByDefault(Return(ending));
        ON_CALL(*sensor, measureStatus()).WillByDefault(Return(status));
        main = std::make_shared<platform::ViewNavigator>();
        // An empty view lies underneath, so the page is a pushed one, as in the application, and
        // not the root of the stack.
        main->setFirstView([] { return std::make_shared<platform::View>(); });
        main->setWidth(320);
        main->setHeight(480);
        root->addChild(main);
        main->initialize();
        // The navigator is initialized before the push. The data shares ownership of the sensor
        // and the console, which are local to this method and would otherwise end with it.
        main->pushView([] { return std::make_shared<NonValidResultView>(); },
                       NonValidResultData{sensor, std::make_shared<EndedConsole>(std::move(warnings))});
        platform::UIComponent::validateNow();
        app.settle();
        // Repeated because settling can change the page after the first layout.
        platform::UIComponent::validateNow();
        return std::dynamic_pointer_cast<NonValidResultView>(main->activeView());
    }
    void tap(const platform::UIComponent& component) {
        // The centre is taken in the component's own coordinates and then converted: a button of
        // 100 by 40 is touched 50 right of and 20 below its corner on the stage. Press and release
        // fall on the same point, which makes a tap.
        const auto centre = component.localToGlobal({component.layoutWidth() / 2, component.layoutHeight() / 2});
        root->pointerDown(centre.x, centre.y);
        root->pointerUp(centre.x, centre.y);
    }

    // Declared before `root`, which is taken from its stage, and therefore destroyed after it.
    ScreensFixture app;
    std::shared_ptr<platform::DisplayRoot> root = platform::DisplayRoot::of(app.runtime.stage());
    std::shared_ptr<platform::ViewNavigator> main;
};

TEST_F(NonValidResultViewTest, ShowsTheErrorOfTheMeasureWithItsAdvice) {
    const auto view = show(PulseMeasureEndingsEnum::FINGER_DETECTION_TIMEOUT, PulseMeasureStatusEnum::FAILED);
    EXPECT_EQ(view->mainTitle()->text(), "Oops! sorry, our system could not determine your heart rate");
    EXPECT_EQ(view->warningText()->text(), "\u2022 Error: finger not detected!\n");
    // Only the beginning of the advice is fixed here; the whole text is printed if it differs.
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
    // This way of failing has no second advice, whereas the undetected finger above has one. The
    // painted tests use this emptiness to find the last text on the page.
    EXPECT_EQ(view->advice2Text()->text(), "");
    std::vector<std::string> heard;
    // Returns the handle needed to take the listener off again. The inner function writes to
    // `heard` by reference.
    const auto listen = [&](const std::string& type) {
        return ApplicationEventDispatcher::addEventListener(type, [&](const platform::Event& e) { heard.push_back(e.type()); });
    };
    const auto help = listen(ConsoleEvent::FAIL_HELP_CALL), retry = listen(ConsoleEvent::FAIL_RETRY_CALL);
    tap(*view->helpButton());
    tap(*view->retryButton());
    // Exactly one notice for each tap, in the order of the taps.
    EXPECT_EQ(heard, (std::vector<std::string>{"FailHelpCall", "FailRetryCall"}));
    // The bus lives on after the test while `heard` does not, so the listeners must go before the
    // end of the scope.
    ApplicationEventDispatcher::removeEventListener(ConsoleEvent::FAIL_HELP_CALL, help);
    ApplicationEventDispatcher::removeEventListener(ConsoleEvent::FAIL_RETRY_CALL, retry);
}

// A way a measure fails: its ending and status, and the warnings the console recorded, in order.
struct FailureKind {
    // Becomes part of the test's name and of the picture's name, so it has to be unique and made
    // of letters, digits or underscores.
    std::string name;
    int ending, status;
    std::vector<std::string> warnings;
};
// The test framework finds this through the namespace of the type and prints the name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const FailureKind& kind, std::ostream* out) { *out << kind.name; }

// The first four differ by ending and carry no warnings; the others add one to three, which
// lengthens the text. Each warning id needs an entry in the priorities of `recordedWarnings()`. A
// new line here adds one case for each language to both painted tests.
const std::vector<FailureKind> FAILURE_KINDS = {
    {"fingerNotDetected", PulseMeasureEndingsEnum::FINGER_DETECTION_TIMEOUT, PulseMeasureStatusEnum::FAILED, {}},
    {"calibrationFailed", PulseMeasureEndingsEnum::CALIBRATION_TIMEOUT, PulseMeasureStatusEnum::FAILED, {}},
    {"fingerMoved", PulseMeasureEndingsEnum::FINGER_MOTION_DURING_RUNNING, PulseMeasureStatusEnum::FAILED, {}},
    {"noReliableMean", PulseMeasureEndingsEnum::MEASURE_TIMEOUT, PulseMeasureStatusEnum::FINISHED_NONVALID, {}},
    {"lowSignal", PulseMeasureEndingsEnum::MEASURE_TIMEOUT, PulseMeasureStatusEnum::FINISHED_NONVALID, {"lowSignal"}},
    {"dimLight", PulseMeasureEndingsEnum::MEASURE_TIMEOUT, PulseMeasureStatusEnum::FINISHED_NONVALID,
     {"dimLight", "lowSignal"}},
    {"lowLight", PulseMeasureEndingsEnum::FINGER_MOTION_DURING_RUNNING, PulseMeasureStatusEnum::FAILED, {"lowLight"}},
    {"everyWarning", PulseMeasureEndingsEnum::MEASURE_TIMEOUT, PulseMeasureStatusEnum::FINISHED_NONVALID,
     {"lowLight", "lowFrameRate", "lowSignal"}},
};

class NonValidResultRender : public NonValidResultViewTest,
                             public ::testing::WithParamInterface<std::tuple<std::string, FailureKind>> {
protected:
    // The parameter can already be read while the fixture is being built, so the language reaches
    // the base before anything else is made. The style sheet is applied before `show()` creates
    // the page, which is then laid out with the application's styles.
    NonValidResultRender() : NonValidResultViewTest(std::get<0>(GetParam())) {
        testing_support::ensureQtApplication();
        ApplicationStyleSheet::apply();
    }

    // The warnings as the console records them: each with its body in the console's language and
    // the priority the console gives it.
    std::vector<Message> recordedWarnings(const std::vector<std::string>& ids) const {
        const auto document = platform::XmlDocument::parse(platform::Package::readFile(
            "languages/VeltrinMobileConsole_" + AppLocaleEnum::toString(AppConfig::applicationLocale()) + ".xml"));
        const auto console = document->root();
        // The lookup below uses `at`, so an id missing from this table throws instead of silently
        // getting priority 0.
        const std::map<std::string, int> priorities = {{"lowFrameRate", 3}, {"lowLight", 2}, {"dimLight", 1}, {"lowSignal", 0}};
        std::vector<Message> warnings;
        for (const auto& id : ids) {
            // The short message of the graph screen comes first. Where it has none for this id the
            // text is empty, and the body listed for the failure page is taken instead.
            std::string body = console.children("graphScreen").children("messageQueueBox").children("message")
                                   .withAttribute("id", id).text();
            if (body.empty())
                body = console.children("page").withAttribute("id", "nonValidResult").children("warningMessages")
                           .children("message").withAttribute("id", id).children("body").text();
            // A fatal assertion is not possible in a function that returns a value, so an id
            // without text is reported and the loop goes on.
            EXPECT_FALSE(body.empty()) << id;
            warnings.emplace_back(id, body, -1, priorities.at(id));
        }
        return warnings;
    }

    // Text measured with the fonts it is painted in, as in the application's window.
    platform::QtRasterizer rasterizer;
};

// Whether a button lies whole on the screen with its label painted over it.
::testing::AssertionResult wholeOnScreen(const QImage& picture, const platform::Button& button) {
    // Both corners are compared in stage coordinates, and touching the edge is allowed: a bottom
    // at 480 on a picture 480 high is still whole, 481 is not.
    const auto topLeft = button.localToGlobal({0, 0});
    const auto bottomRight = button.localToGlobal({button.layoutWidth(), button.layoutHeight()});
    if (!button.visible() || topLeft.x < 0 || topLeft.y < 0 || bottomRight.x > picture.width() ||
        bottomRight.y > picture.height())
        return ::testing::AssertionFailure() << "\"" << button.label() << "\" lies at (" << topLeft.x << ", "
                                             << topLeft.y << ") to (" << bottomRight.x << ", " << bottomRight.y << ")";
    const auto& label = *button.labelDisplay();
    const auto labelTopLeft = label.localToGlobal({0, 0});
    const QRect labelBox(static_cast<int>(labelTopLeft.x), static_cast<int>(labelTopLeft.y),
                         static_cast<int>(label.layoutWidth()), static_cast<int>(label.layoutHeight()));
    // Position alone does not prove that anything was drawn. A plain area has contrast 1, and a
    // label that stays below 3 against its surroundings counts as not painted.
    if (const double contrast = testing_support::inkContrast(picture, labelBox); contrast < 3)
        return ::testing::AssertionFailure() << "\"" << button.label() << "\" is not painted (contrast " << contrast << ")";
    return ::testing::AssertionSuccess();
}

TEST_P(NonValidResultRender, BothButtonsAreWholeOnTheScreen) {
    const auto& kind = std::get<1>(GetParam());
    const auto view = show(kind.ending, kind.status, recordedWarnings(kind.warnings));
    const QImage picture = platform::QtRasterizer::renderImage(*root, 320, 480, 0x000000);
    testing_support::keepPicture(picture, "failed-measure-" + std::get<0>(GetParam()) + "-" + kind.name);
    EXPECT_TRUE(wholeOnScreen(picture, *view->helpButton()));
    EXPECT_TRUE(wholeOnScreen(picture, *view->retryButton()));
    // The last text comes above the buttons once the texts are scrolled to their end.
    auto& texts = *view->textScroller();
    // The layout must be validated after the scroll, as the positions compared below are those of
    // the moved texts.
    texts.setVerticalScrollPosition(texts.maxVerticalScrollPosition());
    platform::UIComponent::validateNow();
    testing_support::keepPicture(platform::QtRasterizer::renderImage(*root, 320, 480, 0x000000),
                                 "failed-measure-" + std::get<0>(GetParam()) + "-" + kind.name + "-scrolled");
    // The second advice is last when it has a text; otherwise the first one is.
    const auto& last = view->advice2Text()->text().empty() ? *view->adviceText() : *view->advice2Text();
    EXPECT_LE(last.localToGlobal({0, last.layoutHeight()}).y, view->helpButton()->localToGlobal({0, 0}).y);
    // The scrolling area itself ends above the buttons, so texts are cut off at its edge and do
    // not run across them.
    EXPECT_LE(texts.localToGlobal({0, texts.layoutHeight()}).y, view->helpButton()->localToGlobal({0, 0}).y);
}

// How much stands out in the strip along the right edge of the texts, which the texts leave free: 1
// when it shows the page's background alone.
double inkAtTheRightEdge(const QImage& picture, const platform::UIComponent& texts) {
    // The strip is 8 pixels wide and ends at the right edge of the texts' area: with that edge at
    // 320 it covers columns 312 to 319.
    const auto topRight = texts.localToGlobal({texts.layoutWidth(), 0});
    return testing_support::inkContrast(picture, QRect(static_cast<int>(topRight.x) - 8, static_cast<int>(topRight.y),
                                                       8, static_cast<int>(texts.layoutHeight())));
}

// Where a text lies under the buttons when the page appears, the scroll indicator is painted at the
// right edge until it fades out on the loop's clock; where every text fits, nothing is painted there.
TEST_P(NonValidResultRender, TheScrollIndicatorShowsWhereTextsLieUnderTheButtons) {
    const auto& kind = std::get<1>(GetParam());
    const auto view = show(kind.ending, kind.status, recordedWarnings(kind.warnings));
    const auto& texts = *view->textScroller();
    const auto& last = view->advice2Text()->text().empty() ? *view->adviceText() : *view->advice2Text();
    // Taken from the layout and not from the scroller's own answer, so that the two can be
    // compared. A text ending at 430 in an area that ends at 400 counts as hidden.
    const bool hidden =
        last.localToGlobal({0, last.layoutHeight()}).y > texts.localToGlobal({0, texts.layoutHeight()}).y;
    // Paints anew at each call, because the indicator changes as the clock advances.
    const auto paint = [&] { return platform::QtRasterizer::renderImage(*root, 320, 480, 0x000000); };

    EXPECT_EQ(texts.scrollIndicatorShown(), hidden);
    if (hidden)
        EXPECT_GE(inkAtTheRightEdge(paint(), texts), 3.0);
    else
        EXPECT_EQ(inkAtTheRightEdge(paint(), texts), 1.0);

    // At the very end of the shown time the fade has yet to run, so the indicator still counts as
    // shown where there was one.
    app.runtime.advance(static_cast<uint64_t>(platform::Scroller::INDICATOR_SHOWN_MS));
    EXPECT_EQ(texts.scrollIndicatorShown(), hidden);
    // Once the fade time has passed too, the indicator is gone in both cases, and after validation
    // the strip must be exactly as plain as the background.
    app.runtime.advance(static_cast<uint64_t>(platform::Scroller::INDICATOR_FADE_MS));
    platform::UIComponent::validateNow();
    EXPECT_FALSE(texts.scrollIndicatorShown());
    EXPECT_EQ(inkAtTheRightEdge(paint(), texts), 1.0);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndFailure, NonValidResultRender,
                         ::testing::Combine(::testing::ValuesIn(ScreensFixture::LANGUAGES),
                                            ::testing::ValuesIn(FAILURE_KINDS)),
                         [](const auto& info) {
                             // Gives names such as "en_fingerNotDetected". Only the first two
                             // letters of the language are used, so two languages that share them
                             // would produce the same name, which the framework refuses.
                             return std::get<0>(info.param).substr(0, 2) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace screens_tests
