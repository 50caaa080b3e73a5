// The console's loading chain: version check, translations, then settings, then the set-up, and the
// refusals of each step.
#include "ConsoleHarness.hpp"
#include "TestSkin.hpp"

#include "framework/errormanager/ErrorManager.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleError.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleStatesEnum.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsoleError.hpp"
#include "platform/skin/SkinLibrary.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace console_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using States = HealthSensorConsoleStatesEnum;

const std::string settingsFile = "VeltrinWatchLikeMobileConsole.xml";
const std::string translationsFile = "languages/VeltrinMobileConsole_en_EN.xml";

// Builds the full pop-up text: class name, label, number, detail. The label is taken from
// ErrorManager, so these tests pin the layout and the detail but not the wording of the labels.
std::string consoleText(int id, const std::string& detail) {
    return "com.quarlix.framework.gui.healthsensorconsole::HealthSensorConsoleError: " + ErrorManager::labelOf(id) +
           " (error_id = " + std::to_string(id) + "): " + detail;
}

// Same layout under the name of the derived console's error. Which of the two helpers a case uses
// therefore also checks which class raised the error.
std::string cameraConsoleText(int id, const std::string& detail) {
    return "com.quarlix.healthsensors.veltrin.gui.mobiles.console::VeltrinMobileConsoleError: " +
           ErrorManager::labelOf(id) + " (error_id = " + std::to_string(id) + "): " + detail;
}

TEST(ConsoleLoading, LoadsTranslationsThenSettingsAfterTheConstructorAndAnnouncesItOnce) {
    ConsoleHarness harness;
    harness.setUpConfiguration();
    auto console = harness.makeConsole();
    // The constructor only prepares the loading: until the loop runs, the state stays initial and
    // no event is sent.
    EXPECT_EQ(console->state(), States::INIT_STATE);
    EXPECT_TRUE(harness.consoleEvents().empty());

    harness.settle();
    // ElementsAre checks order and number together, so a file read twice or a further packaged
    // file would fail here.
    EXPECT_THAT(harness.consoleFilesRead(), ElementsAre(translationsFile, settingsFile));
    EXPECT_EQ(console->state(), States::CONSOLE_LOADED_STATE);
    EXPECT_THAT(harness.consoleEvents(), ElementsAre("consoleLoadingCompleted"));
    EXPECT_TRUE(harness.errorsShown().empty());
    // These are the xpos and ypos of the shipped settings file, the same values the spoilt cases
    // below replace.
    EXPECT_EQ(console->consoleSettings().consolePosX, 160u);
    EXPECT_EQ(console->consoleSettings().consolePosY, 176u);
    EXPECT_EQ(console->consoleTranslationsXml().name(), "veltrinMobileConsole");
    // The shipped settings say THIRTY_SECONDS.
    EXPECT_EQ(console->measureRunDuration(), 30u);
    EXPECT_NE(console->beatingHeart(), nullptr);
    // The invisible layout rectangle makes the console at least as wide as the screen it is laid out for.
    EXPECT_GE(console->width(), 320);
}

TEST(ConsoleLoading, AConsoleVersionOtherThanItsOwnIsRefusedBeforeAnyFileIsRead) {
    ConsoleHarness harness;
    // The package is edited before the set-up, because the configuration is read from it at that
    // moment. The closing "<" in the searched text makes sure that the whole version is matched
    // and not just its beginning.
    harness.package.edit("Tembrel_config.xml", "<sensorConsoleVersionNumber>v1.4<",
                         "<sensorConsoleVersionNumber>v1.5<");
    harness.setUpConfiguration();
    try {
        // The error is both thrown by the constructor and shown in a pop-up, and the test checks
        // the two separately.
        harness.makeConsole();
        FAIL() << "no error";
    } catch (const HealthSensorConsoleError& error) {
        EXPECT_EQ(error.errorID(), ErrorManager::APPLICATION_INTEGRITY_VIOLATION);
    }
    // Gives work that might have been queued a chance to run, so that the empty list of files
    // means something.
    harness.settle();
    EXPECT_TRUE(harness.consoleFilesRead().empty());
    EXPECT_THAT(
        harness.errorsShown(),
        ElementsAre(consoleText(ErrorManager::APPLICATION_INTEGRITY_VIOLATION,
                                "Incompatible sensor console version number in application configuration file!")));
}

TEST(ConsoleLoading, EmptyFileNamesAreRefusedInOrder) {
    ConsoleHarness harness;
    harness.setUpConfiguration();
    struct Case {
        std::string skin, translations, settings, detail;
    };
    // With all three names empty the translations are reported, so they are checked first. Once
    // they are given, the settings are reported, while the skin name is still empty and draws no
    // complaint.
    const Case cases[] = {
        {"", "", "", "Console translations filename is missing!"},
        {"", translationsFile, "", "Console settings filename is missing!"},
    };
    for (const auto& c : cases) {
        // Pop-ups add up within one harness, so they are cleared to compare this case's error
        // alone.
        harness.popUps.clear();
        EXPECT_THROW(VeltrinMobileConsole(c.skin, c.translations, c.settings), HealthSensorConsoleError);
        EXPECT_THAT(harness.errorsShown(), ElementsAre(consoleText(ErrorManager::MISSING_PARAMETER, c.detail)));
    }
    // On the phone the skin is part of the application: an empty skin name requests nothing.
    auto console = std::make_shared<VeltrinMobileConsole>("", translationsFile, settingsFile);
    harness.settle();
    EXPECT_EQ(console->state(), States::CONSOLE_LOADED_STATE);
}

// A spoilt document leaves the console loading for good, with the console's error shown.
struct SpoiltDocument {
    const char* file;
    // Must occur in the file, or the edit fails the test; only its first occurrence is replaced.
    const char* from;
    const char* to;
    // Searched for within the single pop-up, so text around it is allowed.
    std::string shown;
};

class ConsoleLoadingRefusal : public ::testing::TestWithParam<SpoiltDocument> {};

TEST_P(ConsoleLoadingRefusal, StaysLoadingAndShowsTheError) {
    const SpoiltDocument& spoilt = GetParam();
    ConsoleHarness harness;
    // Spoiling has to come before the set-up and the console, which read the package as they find
    // it.
    harness.package.edit(spoilt.file, spoilt.from, spoilt.to);
    harness.setUpConfiguration();
    auto console = harness.makeConsole();
    harness.settle();
    EXPECT_EQ(console->state(), States::INIT_STATE);
    EXPECT_TRUE(harness.consoleEvents().empty());
    // One error exactly: the chain stops at the first refusal and no later step adds its own. It
    // is asserted because the next line reads element 0.
    ASSERT_EQ(harness.errorsShown().size(), 1u);
    EXPECT_THAT(harness.errorsShown()[0], HasSubstr(spoilt.shown));
}

// The first four cases are refused with the general console's error, the last three with the
// mobile console's. An absent attribute and an empty element both count as missing, whereas "abc"
// or "yes" in place of a number is invalid. FIFTEEN_SECOND lacks only the final S of an accepted
// selector and is still refused. Taking out one closing tag is enough to make the translations
// unreadable as XML.
INSTANTIATE_TEST_SUITE_P(
    SpoiltFiles, ConsoleLoadingRefusal,
    ::testing::Values(
        SpoiltDocument{
            "VeltrinWatchLikeMobileConsole.xml", "<console xpos=\"160\" ypos=\"176\"", "<console xpos=\"160\"",
            consoleText(ErrorManager::MISSING_PARAMETER, "Missing attribute in healthSensorConsoleSettingsXml")},
        SpoiltDocument{
            "VeltrinWatchLikeMobileConsole.xml", "<console xpos=\"160\"", "<console xpos=\"abc\"",
            consoleText(ErrorManager::INVALID_PARAMETER, "Invalid format number in healthSensorConsoleSettingsXml")},
        SpoiltDocument{"VeltrinWatchLikeMobileConsole.xml", "<console ", "<console <",
                       consoleText(ErrorManager::INVALID_PARAMETER,
                                   "VeltrinWatchLikeMobileConsole.xml is not a valid XML document")},
        SpoiltDocument{"languages/VeltrinMobileConsole_en_EN.xml", "</graphScreen>", "",
                       consoleText(ErrorManager::INVALID_PARAMETER,
                                   "languages/VeltrinMobileConsole_en_EN.xml is not a valid XML document")},
        SpoiltDocument{"VeltrinWatchLikeMobileConsole.xml", ">THIRTY_SECONDS<", ">FIFTEEN_SECOND<",
                       cameraConsoleText(ErrorManager::INVALID_PARAMETER,
                                         "Unknown maxMeasureRunDuration selector in veltrinConsoleSettingsXml")},
        SpoiltDocument{"VeltrinWatchLikeMobileConsole.xml", "<enableTimeBar>1<", "<enableTimeBar>yes<",
                       cameraConsoleText(ErrorManager::INVALID_PARAMETER,
                                         "Invalid attribute format number in veltrinConsoleSettingsXml")},
        SpoiltDocument{"VeltrinWatchLikeMobileConsole.xml", "<enableHeartBeating>1<", "<enableHeartBeating><",
                       cameraConsoleText(ErrorManager::MISSING_PARAMETER,
                                         "Missing attribute in veltrinConsoleSettingsXml")}));

TEST(ConsoleLoading, ASkinSymbolThatCannotBeMadeIsNamedInTheError) {
    for (const char* symbol : {"Heart", "TimeBar", "PulseBeat", "WarningSymbol"}) {
        // A new harness for each symbol: its destructor empties the skin library, so one symbol's
        // failure does not carry over to the next.
        ConsoleHarness harness;
        // Must follow the harness's constructor, which registers the plain test skin itself, and
        // come before the console loads.
        registerTestSkin(platform::SkinLibrary::application(), symbol);
        harness.setUpConfiguration();
        auto console = harness.makeConsole();
        harness.settle();
        EXPECT_EQ(console->state(), States::INIT_STATE) << symbol;
        ASSERT_EQ(harness.errorsShown().size(), 1u) << symbol;
        // The message is checked in two parts, its fixed beginning and the symbol's name, which
        // leaves open what stands between them.
        EXPECT_THAT(harness.errorsShown()[0],
                    HasSubstr(cameraConsoleText(ErrorManager::INVALID_PARAMETER,
                                                "Error while trying to import DisplayObjects from skin library - ")));
        EXPECT_THAT(harness.errorsShown()[0], HasSubstr(symbol));
    }
}

// Negative positions wrap as unsigned values; absurd ones are held at the ends of the integer range.
TEST(ConsoleLoading, PositionsBeyondTheIntegerRangeAreHeldAtItsEnds) {
    ConsoleHarness harness;
    harness.package.edit(settingsFile, "<console xpos=\"160\" ypos=\"176\"", "<console xpos=\"1e30\" ypos=\"-1e30\"");
    harness.setUpConfiguration();
    auto console = harness.makeConsole();
    harness.settle();
    // Numbers out of range are still numbers, so the console loads, unlike with "abc" above.
    ASSERT_EQ(console->state(), States::CONSOLE_LOADED_STATE);
    // 1e30 is held at the largest signed value, 2^31 - 1.
    EXPECT_EQ(console->consoleSettings().consolePosX, 2147483647u);
    // -1e30 is held at -2147483648, which wraps to 4294967296 - 2147483648 = 2147483648 as an
    // unsigned value.
    EXPECT_EQ(console->consoleSettings().consolePosY, 2147483648u);
}

TEST(ConsoleLoading, ReadsItsSwitchesAndTheRunDurationWhateverTheirCase) {
    struct Case {
        // Put in place of THIRTY_SECONDS in the shipped settings; the case of its letters must not
        // matter.
        const char* selector;
        const char* timeBar;
        // In seconds, with 0 standing for a run without limit.
        uint32_t duration;
        bool timeBarOn;
    };
    // The switch is read as a whole number and is on when that is not zero: "2" is on, while "0.5"
    // loses its fraction, becomes 0 and is off. In the last row the switch is 1 and yet the bar is
    // off, because the duration overrides it.
    const Case cases[] = {
        {"thirty_seconds", "2", 30, true},
        {"FIFTEEN_SECONDS", "0.5", 15, false},
        {"SIXTY_SECONDS", "1", 60, true},
        // Absurd numbers are held at the ends of the integer range, not converted past them.
        {"SIXTY_SECONDS", "1e30", 60, true},
        {"SIXTY_SECONDS", "-1e30", 60, true},
        // Without limit there is no share of the run to show.
        {"INFINITE", "1", 0, false},
    };
    for (const auto& c : cases) {
        ConsoleHarness harness;
        // The surrounding ">" and "<" tie the match to the whole content of an element.
        harness.package.edit(settingsFile, ">THIRTY_SECONDS<", std::string(">") + c.selector + "<");
        harness.package.edit(settingsFile, "<enableTimeBar>1<", std::string("<enableTimeBar>") + c.timeBar + "<");
        harness.setUpConfiguration();
        auto console = harness.makeConsole();
        harness.settle();
        // Asserted, since the values below mean nothing for a console that did not load; a failure
        // here also skips the remaining cases.
        ASSERT_EQ(console->state(), States::CONSOLE_LOADED_STATE) << c.selector;
        EXPECT_EQ(console->measureRunDuration(), c.duration) << c.selector;
        EXPECT_EQ(console->veltrinMobileConsoleSettings().enableTimeBar, c.timeBarOn) << c.selector;
    }
}

}  // namespace
}  // namespace console_tests
