// The share texts of a measure and of the application, in English, for the profile of the moment.
#include "helpers/SocialMessageHelper.hpp"

#include "ScreensFixture.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

// Sets a user profile and compares the composed share texts with whole sentences. The measured
// value is turned into a word, by the resting table's row for age and gender or by the training
// zones of the maximum, and that word is placed in the sentence. Wall posts carry the bare
// sentence, mails add the store link, and tweets add the link and a hashtag. The profile is read
// when a text is composed, so a helper made earlier follows later changes.
constexpr int R = HRTypeEnum::RESTING;
constexpr int T = HRTypeEnum::TRAINING;
// The link expected at the end of mails and, before the hashtag, of tweets.
const std::string storeLink = "https://example.com/tembrel/android";

TEST(SocialMessageHelper, RestingWordFollowsTheInclusiveBoundsOfTheUsersRow) {
    ScreensFixture app;
    app.setProfile(30, GendersEnum::MALE);  // bounds 54, 65, 70, 74, 81
    const SocialMessageHelper helper;
    // Five bounds give six words, and a bound belongs to the word below it: 54 is still excellent,
    // 55 is already very good. 40 and 82 lie outside the bounds on either side.
    const std::pair<int, const char*> cases[] = {{40, "excellent"}, {54, "excellent"},     {55, "very good"},
                                                 {65, "very good"}, {70, "good"},          {74, "average"},
                                                 {81, "slightly high"}, {82, "high"}};
    for (const auto& [value, word] : cases)
        EXPECT_EQ(helper.composeFbWallPostMessageWithData(value, R),
                  std::string("My resting heart rate is ") + word + " with Tembrel App")
            << value;
}

// No table row starts under 18: such a profile is judged by the first row, as the check-up pages judge it.
TEST(SocialMessageHelper, AProfileUnderEighteenIsJudgedByTheFirstRow) {
    ScreensFixture app;
    app.setProfile(16, GendersEnum::MALE);  // the row of 18 to 25: 55, 65, 69, 73, 81
    const SocialMessageHelper helper;
    // 55 tells the rows apart: it is excellent here, but very good in the row used for the age of
    // 30, whose first bound is 54.
    const std::pair<int, const char*> cases[] = {{55, "excellent"}, {56, "very good"}, {69, "good"}, {82, "high"}};
    for (const auto& [value, word] : cases)
        EXPECT_EQ(helper.composeFbWallPostMessageWithData(value, R),
                  std::string("My resting heart rate is ") + word + " with Tembrel App")
            << value;
}

TEST(SocialMessageHelper, TrainingWordFollowsTheZonesOfTheMaximum) {
    ScreensFixture app;
    app.setProfile(30, GendersEnum::MALE, false, 190);  // no resting rate: zones 114, 133, 152, 171
    const SocialMessageHelper helper;
    // The bounds are 60, 70, 80 and 90 percent of 190. As with resting rates they are inclusive,
    // so 114 stays in the first zone and 115 opens the next; 172 is past the last bound.
    const std::pair<int, const char*> cases[] = {{114, "Healthy Heart Zone"}, {115, "Fitness Zone"},
                                                 {150, "Aerobic Zone"},       {152, "Aerobic Zone"},
                                                 {153, "Anaerobic Zone"},     {171, "Anaerobic Zone"},
                                                 {172, "Red Line Zone"}};
    for (const auto& [value, word] : cases)
        EXPECT_EQ(helper.composeFbWallPostMessageWithData(value, T), std::string("I trained in ") + word + " with Tembrel App")
            << value;
}

TEST(SocialMessageHelper, TweetAndMailAddTheStoreLinkAndTheTweetTheHashtag) {
    ScreensFixture app;
    app.setProfile(30, GendersEnum::MALE);
    const SocialMessageHelper helper;
    // 54 is the first bound of this profile, hence excellent. The tweet is the wall post's
    // sentence, a space, the link and the hashtag.
    EXPECT_EQ(helper.composeTweetMessageWithData(54, R),
              "My resting heart rate is excellent with Tembrel App " + storeLink + " #Tembrel");
    EXPECT_EQ(helper.composeMailMessageWithData(54, R), "My resting heart rate is excellent with Tembrel App " + storeLink);
    // The texts about the application itself take no measure, but end in the same way as those
    // above.
    EXPECT_EQ(helper.composeShareAppTweetMessage(), "Try out Tembrel App " + storeLink + " #Tembrel");
    EXPECT_EQ(helper.composeShareAppMailMessage(), "Try out Tembrel App " + storeLink);
}

TEST(SocialMessageHelper, AnOlderMeasureIsJudgedByTheProfileOfTheMomentOfSharing) {
    ScreensFixture app;
    app.setProfile(30, GendersEnum::MALE);
    // Made once and kept across the change of profile, which is what shows that it holds no copy
    // of the first one.
    const SocialMessageHelper helper;
    // 58 lies above the male bound of 54 and within 65, so it is very good; after the change it is
    // within the first female bound of 59.
    EXPECT_EQ(helper.composeFbWallPostMessageWithData(58, R), "My resting heart rate is very good with Tembrel App");
    app.setProfile(30, GendersEnum::FEMALE);  // bounds 59, 68, 72, 76, 82
    EXPECT_EQ(helper.composeFbWallPostMessageWithData(58, R), "My resting heart rate is excellent with Tembrel App");
}

TEST(SocialMessageHelper, AnUnknownTypeHasTheTrainingOpeningAndNoWord) {
    ScreensFixture app;
    // Type 7 is neither resting nor training. The two spaces after "in" are where the word would
    // have stood.
    EXPECT_EQ(SocialMessageHelper().composeFbWallPostMessageWithData(60, 7), "I trained in  with Tembrel App");
}

TEST(SocialMessageHelper, TextsFollowTheLanguageOfTheApplication) {
    // The language is chosen when the application is set up; both the sentence and the word for
    // the rating then come out in French.
    ScreensFixture app("fr");
    app.setProfile(30, GendersEnum::MALE);
    EXPECT_EQ(SocialMessageHelper().composeFbWallPostMessageWithData(54, R),
              "Ma fréquence cardiaque au repos est excellente avec l'application Tembrel");
}

}  // namespace
}  // namespace screens_tests
