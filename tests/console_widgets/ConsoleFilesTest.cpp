/*
 * Checks the shipped settings and the translations of ten locales against what the console needs
 * from them. One test reads every required text, partly through the real boxes and partly straight
 * from the XML, and another pins chosen settings. The last two measure the texts with the Qt
 * rasterizer to see that they fit one line or wrap between words. A locale added to the package is
 * covered only once it is in the list below.
 */
#include "ConsoleFiles.hpp"

#include "framework/gui/messagequeuebox/MessageQueueBox.hpp"
#include "framework/gui/parameterbox/ParameterBox.hpp"
#include "platform/display/TextField.hpp"
#include "platform/locale/LineBreaker.hpp"
#include "platform/package/Package.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/render/TextMeasurer.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "support/PopUpRecorder.hpp"
#include "support/QtTestApplication.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {
const std::vector<std::string> locales = {"cn_CN", "de_DE", "en_EN", "es_ES", "fr_FR",
                                          "it_IT", "jp_JP", "kr_KR", "po_PO", "ru_RU"};

// Returns all elements of that name under graphScreen, as a list, which is the form the box
// constructors take.
XmlList screenFragment(const XmlDocument& document, const std::string& name) {
    return document.root().children("graphScreen").children(name);
}
}  // namespace

TEST(ConsoleFiles, EveryLocaleHoldsEveryTextTheConsoleReads) {
    testing_support::PopUpRecorder popUps;
    VirtualRuntime runtime;  // the boxes' timers
    // The ids are split by box, because each box knows only the messages of its own fragment. An
    // id needed in both, such as endOfMeasure, is listed twice.
    const std::vector<std::string> smallIds = {"detectingFinger", "fingerDetected", "calibrating", "searchingPulse",
                                               "runningMeasure", "playingMeasure", "endOfMeasure", "failedMeasure"};
    const std::vector<std::string> mainIds = {
        "startingInstructions", "startingAgainInstructions", "detectingFingerInstructions", "fingerDetected",
        "calibratingInstructions", "runningInstructions", "playingInstructions", "loadingMeasureData", "lowLight",
        "lowFrameRate", "calibrationFailure", "fingerDetectionFailure", "fingerRemovalFailure", "endOfMeasure",
        "invalidResult"};
    const auto& settings = testing_console::consoleSettings();
    // The trace puts the locale into every failure message of the loop, as the checks themselves
    // name only the id.
    for (const auto& locale : locales) {
        SCOPED_TRACE(locale);
        const std::string bytes = Package::readFile("languages/VeltrinMobileConsole_" + locale + ".xml");
        // Looks at the raw bytes, since the parsed document no longer shows how the file began.
        // Position 0 means the three bytes are the very first.
        EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u);  // every file starts with a byte-order mark
        const auto& document = testing_console::consoleTranslations(locale);
        // The boxes read their fragments whole: types, ids and texts are checked there.
        MessageQueueBox small(screenFragment(settings, "smallMessageQueueBox"),
                              screenFragment(document, "smallMessageQueueBox"));
        MessageQueueBox main(screenFragment(settings, "messageQueueBox"), screenFragment(document, "messageQueueBox"));
        for (const auto& id : smallIds) EXPECT_FALSE(small.getMessageBodyWithId(id).empty()) << id;
        for (const auto& id : mainIds) EXPECT_FALSE(main.getMessageBodyWithId(id).empty()) << id;
        EXPECT_FALSE(main.translations().timeLeftUnit.empty());
        EXPECT_FALSE(main.translations().maxTimeLeftUnit.empty());
        ParameterBox box(screenFragment(settings, "topHealthParameterBox"),
                         screenFragment(document, "topHealthParameterBox"));
        // Spanish is the one locale here whose pulse unit differs.
        EXPECT_EQ(box.unit(), locale == "es_ES" ? "lpm" : "bpm");

        // No box built here reads the result page, so its texts are checked directly in the
        // document.
        const auto page = document.root().children("page").withAttribute("id", "nonValidResult");
        for (const char* element : {"h1", "h2", "p2"}) EXPECT_FALSE(page.children(element).text().empty()) << element;
        const auto warnings = page.children("warningMessages");
        const auto errors = page.children("errorMessages");
        EXPECT_FALSE(warnings.attribute("prefix").empty());
        EXPECT_FALSE(errors.attribute("prefix").empty());
        // All four warnings need an advice with a prefix; the next loop asks for a body from only
        // two of them.
        for (const char* id : {"lowFrameRate", "lowLight", "dimLight", "lowSignal"}) {
            const auto message = warnings.children("message").withAttribute("id", id);
            EXPECT_FALSE(message.children("advice").text().empty()) << id;
            EXPECT_FALSE(message.children("advice").attribute("prefix").empty()) << id;
        }
        for (const char* id : {"dimLight", "lowSignal"})
            EXPECT_FALSE(warnings.children("message").withAttribute("id", id).children("body").text().empty()) << id;
        // Errors need both a body and an advice, and no prefix is asked of the advice itself.
        for (const char* id : {"fingerRemovalFailure", "fingerDetectionFailure", "calibrationFailure",
                               "meanPulseCalculationFailure"}) {
            const auto message = errors.children("message").withAttribute("id", id);
            EXPECT_FALSE(message.children("body").text().empty()) << id;
            EXPECT_FALSE(message.children("advice").text().empty()) << id;
        }
        // Alert messages carry their text directly, without body or advice children.
        const auto alerts = document.root().children("alertBox").children("warningMessages").children("message");
        for (const char* id : {"webCamNotRecognized", "webCamNotAuthorized", "fingerMotion"})
            EXPECT_FALSE(alerts.withAttribute("id", id).text().empty()) << id;
        // A refused camera must not be told that there is no camera.
        EXPECT_NE(alerts.withAttribute("id", "webCamNotAuthorized").text(),
                  alerts.withAttribute("id", "webCamNotRecognized").text());
    }
}

// Pins values that other tests lean on, such as the box width and the time span. Attributes are
// compared as raw text, so a change of notation alone would fail here too.
TEST(ConsoleFiles, TheSettingsFileHoldsTheShippedEntries) {
    const auto root = testing_console::consoleSettings().root();
    EXPECT_EQ(root.child("console").attribute("xpos"), "160");
    EXPECT_EQ(root.child("messageFrame").attribute("ypos"), "380");
    EXPECT_EQ(root.child("maxMeasureRunDuration").text(), "THIRTY_SECONDS");
    EXPECT_EQ(root.child("enableAnimatedConsoleFrame").text(), "0");
    EXPECT_TRUE(root.child("highlight").isNull());  // commented out
    const auto screen = root.child("graphScreen");
    EXPECT_EQ(screen.attribute("leftRightScreenSplit"), "false");
    EXPECT_EQ(screen.children("messageQueueBox").size(), 2u);  // the second one empty
    // Asked of the list of two, the attribute still gives the filled element's width, so the empty
    // element does no harm.
    EXPECT_EQ(screen.children("messageQueueBox").attribute("width"), "261");
    EXPECT_EQ(screen.child("topSignalGraph").attribute("timeLineSpan"), "5000");
}

// The main box shows one line (the settings file says so): every text must fit it in the real font,
// beside the warning symbol for warnings, and the running line with the longest count and unit.
TEST(ConsoleFiles, EveryMainBoxTextFitsItsLine) {
    // Qt fonts need the application object, so this comes before the rasterizer, and the measurer
    // is fetched only after both exist.
    testing_support::ensureQtApplication();
    QtRasterizer rasterizer;
    const auto settings = screenFragment(testing_console::consoleSettings(), "messageQueueBox");
    const Font font{settings.attribute("messageFont"), std::stod(settings.attribute("messageSize")), false};
    // The usable room is the width of 261 from the settings less the text field's gutter on both
    // sides.
    const double line = std::stod(settings.attribute("width")) - 2 * TextField::GUTTER;
    constexpr double warningSymbolWidth = 18;  // the shipped skin's
    const TextMeasurer& measurer = TextMeasurer::current();
    for (const auto& locale : locales) {
        SCOPED_TRACE(locale);
        const auto box = screenFragment(testing_console::consoleTranslations(locale), "messageQueueBox");
        for (const auto& message : box.children("message")) {
            // A warning shares its line with the symbol, so it has 18 less than the other
            // messages.
            const double room = line - (message.attribute("type") == "warning" ? warningSymbolWidth : 0);
            EXPECT_LE(measurer.advance(message.text(), font), room) << message.text();
        }
        // Rebuilds the line shown while measuring: the text, a two-digit count and the unit. It
        // gets the full width, as no symbol stands beside it.
        const std::string running = box.children("message").withAttribute("id", "runningInstructions").text() +
                                    " 59" + box.children("maxTimeLeftUnit").text();
        EXPECT_LE(measurer.advance(running, font), line) << running;
    }
}

// The small box wraps its texts over lines of its width: each must break only where its language lets a
// line end, never inside a word or before its dots ("Kalibrierung." then ".."), in the real font.
TEST(ConsoleFiles, EverySmallBoxTextWrapsBetweenWords) {
    testing_support::ensureQtApplication();
    QtRasterizer rasterizer;
    const auto settings = screenFragment(testing_console::consoleSettings(), "smallMessageQueueBox");
    // Without wrapping there would be a single line and nothing to test, so the test stops here if
    // the setting changes.
    ASSERT_EQ(settings.attribute("bodyMultiline"), "true");
    TextFormat format;
    format.font = settings.attribute("messageFont");
    format.size = std::stod(settings.attribute("messageSize"));
    for (const auto& locale : locales) {
        SCOPED_TRACE(locale);
        const auto box = screenFragment(testing_console::consoleTranslations(locale), "smallMessageQueueBox");
        for (const auto& message : box.children("message")) {
            TextField body;
            body.setDefaultTextFormat(format);
            body.setWidth(std::stod(settings.attribute("width")));
            body.setWordWrap(true);
            body.setText(message.text());
            // Offsets into the text at which a line may end; each break found below is looked up
            // among them.
            const auto opportunities = LineBreaker::breakOpportunities(message.text());
            size_t at = 0;
            // Follows the wrapped lines through the source text. For "ab cd" cut into "ab" and
            // "cd", the first line moves at to 2 and the skipped space to 3, which must be an
            // allowed break. The second moves it to 5, the end of the text, which therefore has to
            // be in the list as well.
            for (const auto& line : body.lines()) {
                // The search starts where the previous line stopped, so a word that occurs twice
                // is not matched at its first place again.
                at = message.text().find(line.text, at) + line.text.size();
                while (at < message.text().size() && message.text()[at] == ' ') ++at;
                EXPECT_NE(std::find(opportunities.begin(), opportunities.end(), at), opportunities.end())
                    << message.text() << " is cut after " << line.text;
            }
        }
    }
}
