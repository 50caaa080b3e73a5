// The failed-measure page's texts from the shipped English console translations: the error line of
// each ending, the warning lines in their order and the advice of the most telling warning.
#include "helpers/NonValidResultTexts.hpp"

#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"
#include "platform/package/Package.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

using Ending = PulseMeasureEndingsEnum;
using Status = PulseMeasureStatusEnum;

// Composes the failed-measure texts from the shipped English translations and compares them word
// for word. Each test hands an ending, a status and possibly some warnings to the fixture's
// compose and inspects the returned texts. Without warnings the error supplies the advice, marked
// as a reminder; with warnings the one of highest priority supplies it, marked as a tip. This
// constant is the closing suggestion, which appears in advice2Text in some of the cases and leaves
// it empty in the others.
const std::string p2 = "We suggest you to read guidelines carefully before trying again";

// Holds the parsed translations for the length of one test, so that compose can be called
// repeatedly on the same document.
class NonValidResultTextsTest : public ::testing::Test {
protected:
    // Leaving out the warnings is the plain error case, in which the advice depends on the ending
    // and status alone.
    NonValidResultTexts compose(int ending, int status, const std::vector<Message>& warnings = {}) const {
        return NonValidResultTexts::compose(_document.root(), ending, status, warnings);
    }
    // The prefix tells where the advice came from: a warning gives "Tip : ", the error itself
    // "Reminder : ".
    static std::string tip(const std::string& text) { return "Tip : " + text; }

private:
    // Read from the package and not from a copy in the tests, so rewording the shipped file means
    // changing the expectations here too.
    platform::XmlDocument _document =
        *platform::XmlDocument::parse(platform::Package::readFile("languages/VeltrinMobileConsole_en_EN.xml"));
};

TEST_F(NonValidResultTextsTest, WithoutWarningsTheErrorGivesTheLineAndTheAdvice) {
    // The line is the text that follows "Error: ". A null advice means that only its prefix is
    // checked, and closing tells whether the closing suggestion is expected.
    struct Case {
        int ending, status;
        const char* line;
        const char* advice;
        bool closing;
    };
    // Status matters as well as ending: NORMAL_ENDING is listed with two statuses that lead to the
    // same line, and finger motion has no closing suggestion under either of its two.
    const Case cases[] = {
        {Ending::FINGER_DETECTION_TIMEOUT, Status::FAILED, "finger not detected!",
         "Cover the camera lens entirely with your fingertip as soon as the measure starts.", true},
        {Ending::CALIBRATION_TIMEOUT, Status::FAILED, "calibration failure!",
         "Keep your fingertip still on the lens while the measure calibrates, and avoid strong light changes.", true},
        {Ending::FINGER_MOTION_DURING_RUNNING, Status::FAILED, "finger or camera motion detected!",
         "Keep your fingertip on the lens and your phone still until the measure ends. Rest your hand on a table if "
         "you can.",
         false},
        {Ending::FINGER_MOTION_DURING_RUNNING, Status::FINISHED_NONVALID, "finger or camera motion detected!", nullptr,
         false},
        {Ending::MEASURE_TIMEOUT, Status::FINISHED_NONVALID,
         "signal quality is too low to calculate reliable heart rate!", nullptr, true},
        {Ending::NORMAL_ENDING, Status::FINISHED_NONVALID, "signal quality is too low to calculate reliable heart rate!",
         nullptr, true},
        // No row of the table: counted as a mean that could not be calculated.
        {Ending::NORMAL_ENDING, Status::FAILED, "signal quality is too low to calculate reliable heart rate!", nullptr,
         true},
    };
    for (const auto& c : cases) {
        const auto texts = compose(c.ending, c.status);
        EXPECT_EQ(texts.mainTitle, "Oops! sorry, our system could not determine your heart rate");
        EXPECT_EQ(texts.warningTitle, "The following errors occurred :");
        // With no warnings the text is this single bullet, still ended by a line break.
        EXPECT_EQ(texts.warningText, std::string("\u2022 Error: ") + c.line + "\n") << c.ending;
        if (c.advice) {
            EXPECT_EQ(texts.adviceText, std::string("Reminder : ") + c.advice) << c.ending;
        }
        // Checked for every row, so those without a listed advice must still carry a reminder.
        EXPECT_TRUE(texts.adviceText.starts_with("Reminder : ")) << c.ending;
        EXPECT_EQ(texts.advice2Text, c.closing ? p2 : "") << c.ending << " " << c.status;
    }
}

TEST_F(NonValidResultTextsTest, WarningsFollowTheErrorAndTheMostTellingGivesTheAdvice) {
    // The last argument is the priority that decides which warning gives the advice; a higher
    // number wins.
    const Message lowLight("lowLight", "Low light", -1, 2), lowFrameRate("lowFrameRate", "Slow camera", -1, 3);
    const Message dimLight("dimLight", "Dim light", -1, 1), lowSignal("lowSignal", "Low signal", -1, 0);

    // The warning lines keep the order given, low light first, yet the advice is that of the slow
    // camera, whose priority 3 beats 2.
    auto texts = compose(Ending::CALIBRATION_TIMEOUT, Status::FAILED, {lowLight, lowFrameRate});
    EXPECT_EQ(texts.warningText,
              "\u2022 Error: calibration failure!\n\u2022 Warning : Low light\n\u2022 Warning : Slow camera\n");
    EXPECT_EQ(texts.adviceText,
              tip("Your phone was too busy to film your fingertip smoothly. Close the other applications, then try "
                  "again."));
    // This ending has the closing suggestion when there are no warnings; the advice for a slow
    // camera goes without it.
    EXPECT_EQ(texts.advice2Text, "");

    // Dim light wins with priority 1 over 0 although it comes second, so position does not decide
    // between different priorities.
    texts = compose(Ending::MEASURE_TIMEOUT, Status::FINISHED_NONVALID, {lowSignal, dimLight});
    EXPECT_TRUE(texts.adviceText.starts_with(tip("The light was dim"))) << texts.adviceText;
    EXPECT_EQ(texts.advice2Text, p2);

    // Among equal priorities the first recorded wins; a motion failure keeps the closing suggestion
    // once a warning gives the advice.
    const Message secondDim("lowSignal", "Low signal", -1, 1);
    // Both warnings have priority 1, and dim light is first in the list.
    texts = compose(Ending::FINGER_MOTION_DURING_RUNNING, Status::FAILED, {dimLight, secondDim});
    EXPECT_TRUE(texts.adviceText.starts_with(tip("The light was dim"))) << texts.adviceText;
    EXPECT_EQ(texts.advice2Text, p2);
}

}  // namespace
}  // namespace screens_tests
