// The rate prompt counted over sequences of valid (V) and failed (N) measures from a fresh install,
// and the user's answers.
#include "helpers/RatePrompt.hpp"

#include "ScreensFixture.hpp"
#include "framework/appconfig/AppConfig.hpp"
#include "models/persitent/SettingsModel.hpp"
#include "helpers/LinkOpener.hpp"
#include "platform/services/RecordingNativeAlert.hpp"
#include "platform/services/RecordingRateDialog.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace screens_tests {
namespace {

// Feeds valid and failed measures to a RatePrompt and watches the recorded dialog and the stored
// settings. The fifth counted success shows the dialog, which at once resets both counts and marks
// the application as rated; a later answer may take that mark back. Two failures wipe the
// successes counted so far. The tests drive it through play, whose measure numbers run on from one
// call to the next within a test.
class RatePromptTest : public ::testing::Test {
protected:
    RatePromptTest() {
        // The counts and flags live in the settings singleton, so they are loaded, and the load
        // left to finish, before a test plays its first measure.
        SettingsModel::getInstance().load();
        app.settle();
    }

    // Plays the measures; the number of the measures after which the dialog was shown, from 1.
    std::vector<int> play(const std::string& measures) {
        std::vector<int> shownAfter;
        for (const char measure : measures) {
            // Comparing the number of dialogs before and after each measure pins the dialog to the
            // very measure that caused it.
            const auto before = dialog.shown().size();
            // Any character other than V counts as a failure.
            measure == 'V' ? prompt.successStep() : prompt.failureStep();
            // The number grows whether or not a dialog was shown, so it counts measures and not
            // successes.
            if (dialog.shown().size() > before) shownAfter.push_back(++_played);
            else ++_played;
        }
        app.settle();
        return shownAfter;
    }
    // Looked up anew on each call, so that a test sees the settings as they stand at that moment.
    const SettingsVO& settings() const { return *SettingsModel::getInstance().settingsVO(); }

    // Members are built in this order: the application comes first, since the prompt reads its
    // translations while being constructed.
    ScreensFixture app;
    platform::RecordingNativeAlert alert;
    platform::RecordingRateDialog dialog;
    RatePrompt prompt{AppConfig::appTranslationsXml().child("rateBox")};

private:
    // Kept between calls of play: after a first "VVVVV", the fifth measure of the next call is
    // number 10.
    int _played = 0;
};

TEST_F(RatePromptTest, FiveValidMeasuresShowTheDialogWithItsTexts) {
    EXPECT_EQ(play("VVVVV"), std::vector<int>{5});
    ASSERT_EQ(dialog.shown().size(), 1u);
    EXPECT_EQ(dialog.shown()[0].title, "Rate this application");
    EXPECT_EQ(dialog.shown()[0].laterLabel, "Remind me later");
    // Nothing has been answered yet: the reset of the counts and the rated mark come from showing
    // the dialog.
    EXPECT_EQ(settings().successAttemptBeforeRate, 0);
    EXPECT_EQ(settings().failAttemptBeforeRate, 0);
    EXPECT_TRUE(settings().userAlreadyRate);
    EXPECT_TRUE(play("VVVVVVVVVV").empty());  // rated: never asked again
}

// Without a browser the user never reached the store: they are told, and asked again later.
TEST_F(RatePromptTest, AStorePageThatNoBrowserOpensIsToldAndAskedAgain) {
    dialog.setStoreId("com.quarlix.tembrel");
    EXPECT_EQ(play("VVVVV"), std::vector<int>{5});
    // The user chooses to rate, but the store page fails to open.
    dialog.rate(false);
    app.settle();
    ASSERT_EQ(alert.shown().size(), 1u);
    EXPECT_EQ(alert.shown()[0].id, LinkOpener::ALERT_ID);
    EXPECT_NE(alert.shown()[0].message.find("https://play.google.com/store/apps/details?id=com.quarlix.tembrel"),
              std::string::npos);
    EXPECT_FALSE(settings().userAlreadyRate);
    // The count began again at zero, so five more successes are needed, the tenth measure in all.
    EXPECT_EQ(play("VVVVV"), std::vector<int>{10});
}

TEST_F(RatePromptTest, TwoFailuresWipeTheSuccessesCounted) {
    // The first V is lost to the two failures, so the four that follow leave the count at 4 and
    // not 5.
    EXPECT_TRUE(play("VNNVVVV").empty());
    EXPECT_EQ(settings().successAttemptBeforeRate, 4);
    EXPECT_EQ(settings().failAttemptBeforeRate, 0);
    EXPECT_EQ(play("V"), std::vector<int>{8});
}

TEST_F(RatePromptTest, OneFailureDoesNotStopTheFifthSuccess) {
    // The single N takes up a place in the numbering but leaves the four successes standing, so
    // the fifth is measure 6.
    EXPECT_EQ(play("VVVVNV"), std::vector<int>{6});
}

TEST_F(RatePromptTest, LaterStartsTheCountAgainAndDeclineEndsIt) {
    play("VVVVV");
    dialog.answer(platform::RateDialog::LATER);
    EXPECT_FALSE(settings().userAlreadyRate);
    EXPECT_EQ(play("VVVVV"), std::vector<int>{10});
    // Closing the dialog without a choice works like "later": the next five successes show it
    // again.
    dialog.answer(platform::RateDialog::DISMISSED);
    EXPECT_EQ(play("VVVVV"), std::vector<int>{15});
    dialog.answer(platform::RateDialog::DECLINE);
    EXPECT_TRUE(settings().userDeclineRate);
    EXPECT_FALSE(settings().userAlreadyRate);
    // After declining, neither successes nor the closing failure are counted, as the two zeros
    // below confirm.
    EXPECT_TRUE(play("VVVVVVVVVVN").empty());
    EXPECT_EQ(settings().successAttemptBeforeRate, 0);
    EXPECT_EQ(settings().failAttemptBeforeRate, 0);
}

// A screen that is gone leaves the answer of its dialog unheard.
TEST_F(RatePromptTest, APromptThatIsGoneHearsNoAnswer) {
    auto gone = std::make_unique<RatePrompt>(AppConfig::appTranslationsXml().child("rateBox"));
    // Calls the prompt directly, because play would use the fixture's own.
    for (int measure = 0; measure < 5; ++measure) gone->successStep();
    ASSERT_EQ(dialog.shown().size(), 1u);
    gone.reset();
    dialog.answer(platform::RateDialog::LATER);
    // The mark set on showing is still there. Had the answer been heard, "later" would have
    // cleared it.
    EXPECT_TRUE(settings().userAlreadyRate);
}

}  // namespace
}  // namespace screens_tests
