// The desktop's sharing: the tweet page and mailto: addresses built from the share texts, opened
// through the browser, and the sharing manager over it.
#include "CoreFixture.hpp"

#include <gmock/gmock.h>

#include "managers/viral/ViralManager.hpp"
#include "platform/services/DesktopSocialSharing.hpp"
#include "platform/services/DesktopUrlOpener.hpp"
#include "platform/services/RecordingUrlOpener.hpp"
#include "support/FakeOpener.hpp"

#include <functional>

namespace core_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::DesktopSocialSharing;

const std::string tweetPage = "https://twitter.com/intent/tweet?text=";
// What mailAddress gives for no recipient and the subject "Tembrel", up to where the body begins.
const std::string mailTo = "mailto:?subject=Tembrel&body=";
const std::string encodedStoreLink = "https%3A%2F%2Fexample.com%2Ftembrel%2Fandroid";

// The texts as the check-up screen and the detail page compose them for a measure, and the settings
// screen for the application; then texts with what an address gives a meaning to.
TEST(DesktopSocialSharing, EncodesEveryShareTextWholeIntoItsAddress) {
    struct Case {
        const char* text;
        std::string tweet;
        std::string mailBody;
    };
    // The escapes stand for UTF-8 bytes, not characters: é becomes %C3%A9, and each 试 becomes
    // three escapes. A space must be %20, since a mail program would show a + as it is. The two
    // expected texts are equal in each row but the last. There the tweet keeps its line breaks as
    // they came, while the mail body turns \n, \r\n and a lone \r each into %0D%0A, the line break
    // that mailto: addresses use.
    const Case cases[] = {
        {"My resting heart rate is excellent with Tembrel App https://example.com/tembrel/android #Tembrel",
         "My%20resting%20heart%20rate%20is%20excellent%20with%20Tembrel%20App%20" + encodedStoreLink + "%20%23Tembrel",
         "My%20resting%20heart%20rate%20is%20excellent%20with%20Tembrel%20App%20" + encodedStoreLink + "%20%23Tembrel"},
        {"Ma fréquence cardiaque au repos est très bonne avec l'application Tembrel "
         "https://example.com/tembrel/android",
         "Ma%20fr%C3%A9quence%20cardiaque%20au%20repos%20est%20tr%C3%A8s%20bonne%20avec%20l%27application%20"
         "Tembrel%20" +
             encodedStoreLink,
         "Ma%20fr%C3%A9quence%20cardiaque%20au%20repos%20est%20tr%C3%A8s%20bonne%20avec%20l%27application%20"
         "Tembrel%20" +
             encodedStoreLink},
        {"Try out Tembrel App https://example.com/tembrel/android", "Try%20out%20Tembrel%20App%20" + encodedStoreLink,
         "Try%20out%20Tembrel%20App%20" + encodedStoreLink},
        {"试试 Tembrel", "%E8%AF%95%E8%AF%95%20Tembrel", "%E8%AF%95%E8%AF%95%20Tembrel"},
        {"heart & soul?subject=x #1+1=2%", "heart%20%26%20soul%3Fsubject%3Dx%20%231%2B1%3D2%25",
         "heart%20%26%20soul%3Fsubject%3Dx%20%231%2B1%3D2%25"},
        {"one\ntwo\r\nthree\rfour", "one%0Atwo%0D%0Athree%0Dfour", "one%0D%0Atwo%0D%0Athree%0D%0Afour"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopSocialSharing::tweetAddress(c.text), tweetPage + c.tweet) << c.text;
        EXPECT_EQ(DesktopSocialSharing::mailAddress("Tembrel", "", c.text), mailTo + c.mailBody) << c.text;
    }
    // The recipients keep their @ and comma, which have a meaning in the address. Subject and body
    // are escaped, so the & and ? in them cannot start a new field.
    EXPECT_EQ(DesktopSocialSharing::mailAddress("Heart & rate", "ann@example.org,bob@example.org", "?"),
              "mailto:ann@example.org,bob@example.org?subject=Heart%20%26%20rate&body=%3F");

    // Nothing is cut, however long the text.
    std::string longText;
    // Each "é " takes 9 characters once escaped, 6 for the two bytes of é and 3 for the space, so
    // 2000 of them add 18000 to the prefix.
    for (int i = 0; i < 2000; ++i) longText += "é ";
    EXPECT_EQ(DesktopSocialSharing::tweetAddress(longText).size(), tweetPage.size() + 2000 * 9);
    EXPECT_EQ(DesktopSocialSharing::mailAddress("Tembrel", "", longText).size(), mailTo.size() + 2000 * 9);
}

class DesktopSharingTest : public CoreFixture {
protected:
    DesktopSharingTest() { setUpConfiguration(); }

    // Constructing an opener installs it as the current one, so the sharing reaches the browser
    // without being handed it.
    platform::RecordingUrlOpener browser;
    DesktopSocialSharing sharing;
};

TEST_F(DesktopSharingTest, TweetsInTheBrowserAndMailsInTheMailProgram) {
    ViralManager viral("123456789012345", "https://pictures.example.org");
    viral.postTwitter("Try out Tembrel App #Tembrel");
    viral.sendEmail("Try out Tembrel App");
    // The loop has not run since the calls: the addresses are recorded within them, and only the
    // outcomes come later.
    EXPECT_THAT(browser.opened(), ElementsAre(tweetPage + "Try%20out%20Tembrel%20App%20%23Tembrel",
                                              mailTo + "Try%20out%20Tembrel%20App"));
    EXPECT_THAT(alert.shown(), IsEmpty());
}

// The browser missing, or no mail program: the opener fails.
TEST_F(DesktopSharingTest, WhatTheDesktopCannotOpenIsToldNotAvailableAndFacebookIsOff) {
    browser.missing = true;
    ViralManager viral("123456789012345", "https://pictures.example.org");
    viral.postTwitter("tweet");
    viral.sendEmail("body");
    // A failed opening is told through the loop, while the Facebook alerts are shown within the
    // call. Without this run the Facebook alerts would come first, and the order expected below
    // would not hold.
    runtime.runUntilIdle();
    viral.postWallFacebook("post");
    viral.fbInviteFriends();
    std::vector<std::string> titles;
    for (const auto& shown : alert.shown()) titles.push_back(shown.title + ": " + shown.message);
    EXPECT_THAT(titles, ElementsAre("Twitter: Twitter not available on this device.",
                                    "No Mail Accounts: Please set up a Mail account in order to send email.",
                                    "Facebook: Facebook is not available in this version.",
                                    "Facebook: Facebook is not available in this version."));
    // An address that could not be opened is not recorded as opened.
    EXPECT_THAT(browser.opened(), IsEmpty());
    EXPECT_EQ(viral.tempMessage(), "");
}

// A fresh desktop has an opener but often no browser or mail program set up: the opener then fails,
// and the share is told not available once it has ended.
TEST_F(DesktopSharingTest, WhatTheDesktopsOpenerFailsToOpenIsToldNotAvailable) {
    ViralManager viral("123456789012345", "https://pictures.example.org");
    // Kept as functions so that the same two shares run against each ending of the program.
    const std::function<void()> shares[] = {[&viral] { viral.postTwitter("tweet"); },
                                            [&viral] { viral.sendEmail("body"); }};
    for (const auto& [ending, fails] : {std::pair{"exit 0", false}, std::pair{"exit 1", true}}) {
        SCOPED_TRACE(ending);
        testing_support::FakeOpener fake(ending);
        // Being constructed later, this opener takes the place of the fixture's browser until the
        // end of the pass. That is why the browser has recorded nothing when the test ends.
        platform::DesktopUrlOpener opener(fake.program());
        for (size_t index = 0; index < std::size(shares); ++index) {
            const size_t alertsBefore = alert.shown().size();
            shares[index]();
            // No alert can be due yet, as the outcome is known only when the program ends.
            EXPECT_EQ(alert.shown().size(), alertsBefore);
            // The fake counts its runs from its own creation, so the first share waits for one
            // ended run and the second for two.
            ASSERT_TRUE(fake.runUntilEnded(runtime, index + 1));
            EXPECT_EQ(alert.shown().size(), alertsBefore + (fails ? 1 : 0));
        }
        // One inner list for each run, holding its arguments: the whole address arrives as a
        // single argument.
        EXPECT_THAT(fake.starts(), ElementsAre(ElementsAre(tweetPage + "tweet"), ElementsAre(mailTo + "body")));
    }
    // The alerts add up over both endings. "exit 0" gives none and "exit 1" gives one for each
    // share, so two are expected in all.
    std::vector<std::string> titles;
    for (const auto& shown : alert.shown()) titles.push_back(shown.title + ": " + shown.message);
    EXPECT_THAT(titles, ElementsAre("Twitter: Twitter not available on this device.",
                                    "No Mail Accounts: Please set up a Mail account in order to send email."));
    EXPECT_THAT(browser.opened(), IsEmpty());
}

}  // namespace
}  // namespace core_tests
