// The sharing manager over a scripted sharing service and the shipped English translations.
#include "CoreFixture.hpp"

#include <gmock/gmock.h>

#include "framework/appconfig/AppConfig.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "managers/viral/ViralManager.hpp"
#include "platform/services/ScriptedSocialSharing.hpp"
#include "platform/services/SocialSharingEvent.hpp"

#include <memory>

namespace core_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::SocialSharing;

// Goes to each manager these tests build, save in the round that turns Facebook off with an empty
// identifier.
const std::string appId = "123456789012345";
const std::string pictureServer = "https://pictures.example.org";
const std::string caption = "Tembrel - Heart rate monitor";
// The manager gets only the server's address, so this checks the path it appends; a changed path
// breaks each feed expectation.
const std::string picture = "https://pictures.example.org/images/mobileApps/Tembrel/socialImage.png";

// The store link is a translation value, the same in every language.
std::string feed(const std::string& message) {
    // Read when a test asks for it, not kept in a constant as the values above, because those are
    // initialised before any fixture is constructed.
    const auto storeLink =
        AppConfig::appTranslationsXml().child("socialContent").child("socialGooglePlayAppURL").text();
    // The bars must match the recorded call exactly, with two empty fields between caption and
    // link: feed("second") gives "feed second|Tembrel - Heart rate monitor|||", then the link, a
    // bar and the picture.
    return "feed " + message + "|" + caption + "|||" + storeLink + "|" + picture;
}
// Must stay below the caption: constants of one source file are initialised from top to bottom.
const std::string invitation = "request Try out Tembrel App|" + caption;

// Holds the scripted service and one manager, built on first use. A test sets the service's flags,
// calls the manager, plays the service's outcomes with emitOutcome, and compares the recorded
// calls in order.
class ViralManagerTest : public CoreFixture {
protected:
    ViralManagerTest() { setUpConfiguration(); }

    ViralManager& manager() {
        if (!_manager) {
            // Built late so that a test can first set the service's flags, which the manager then
            // meets from its construction on.
            _manager = std::make_unique<ViralManager>(appId, pictureServer);
            // Drops what the constructor recorded, such as initFacebook, so that the expected
            // lists start with the test's own calls. This happens only on the first use.
            sharing.clearCalls();
        }
        return *_manager;
    }

    platform::ScriptedSocialSharing sharing;

private:
    // Declared after the service, so it is destroyed before it.
    std::unique_ptr<ViralManager> _manager;
};

// Until the manager is gone: the service's outcomes and log-ins after that reach no one.
TEST_F(ViralManagerTest, SetsUpFacebookAndRelaysEveryOutcomeOnTheBusUnchanged) {
    // Built directly because manager() would clear the initFacebook call checked next, and because
    // this test destroys the manager halfway.
    auto viral = std::make_unique<ViralManager>(appId, pictureServer);
    EXPECT_THAT(sharing.calls(), ElementsAre("initFacebook " + appId + " "));

    std::vector<std::string> relayed;
    std::vector<uint64_t> ids;
    for (const auto& type : SocialSharing::outcomeTypes())
        ids.push_back(ApplicationEventDispatcher::addEventListener(type, [&relayed](const platform::Event& event) {
            relayed.push_back(event.type() + " " + static_cast<const platform::SocialSharingEvent&>(event).data());
        }));
    sharing.emitOutcome(SocialSharing::MAIL_SENT, "sent");
    sharing.emitOutcome(SocialSharing::TWITTER_DIALOG_CANCELLED);
    // Leaves a post waiting, so that the log-in emitted after the manager is gone would have
    // something to carry out.
    viral->postWallFacebook("waiting for the log-in");
    viral.reset();
    sharing.clearCalls();
    // The bus listeners are still registered here, so "late" missing from the relayed list shows
    // that the manager did the relaying.
    sharing.emitOutcome(SocialSharing::MAIL_SENT, "late");
    sharing.emitOutcome(SocialSharing::FB_LOGGED_IN);
    EXPECT_THAT(sharing.calls(), IsEmpty());
    // The listeners hold a reference to a local vector and the dispatcher is static, so they must
    // go before the test returns. The ids were stored in the order of outcomeTypes(), so one index
    // serves both.
    for (size_t index = 0; index < ids.size(); ++index)
        ApplicationEventDispatcher::removeEventListener(SocialSharing::outcomeTypes()[index], ids[index]);

    EXPECT_THAT(relayed,
                ElementsAre(SocialSharing::MAIL_SENT + " sent", SocialSharing::TWITTER_DIALOG_CANCELLED + " "));
}

TEST_F(ViralManagerTest, PostsOnTheWallAtOnceWhenLoggedIn) {
    sharing.facebookLoggedIn = true;
    manager().postWallFacebook("My resting heart rate is 62");
    EXPECT_THAT(sharing.calls(), ElementsAre(feed("My resting heart rate is 62")));
    EXPECT_EQ(manager().tempMessage(), "");
}

TEST_F(ViralManagerTest, LogsInFirstAndPostsTheLatestWaitingTextOnce) {
    manager().postWallFacebook("first");
    manager().postWallFacebook("second");
    EXPECT_EQ(manager().tempMessage(), "second");

    sharing.emitOutcome(SocialSharing::FB_LOGGED_IN);

    // Each post asks for a log-in, hence two, but the second text replaced the first, hence one
    // feed.
    EXPECT_THAT(sharing.calls(), ElementsAre("login basic_info", "login basic_info", feed("second")));
    EXPECT_EQ(manager().tempMessage(), "");
}

TEST_F(ViralManagerTest, OneLogInOpensTheWaitingPostAndInvitationInTheirOrder) {
    manager().postWallFacebook("post");
    manager().fbInviteFriends();
    sharing.clearCalls();

    sharing.emitOutcome(SocialSharing::FB_LOGGED_IN);
    // The first log-in uses up what waits; were it kept, this one would record the post and the
    // invitation again.
    sharing.emitOutcome(SocialSharing::FB_LOGGED_IN);

    EXPECT_THAT(sharing.calls(), ElementsAre(feed("post"), invitation));
}

// What waits is carried out at the next successful log-in, whatever started it.
TEST_F(ViralManagerTest, AnAbandonedLogInLeavesThePostAndTheInvitationWaiting) {
    manager().postWallFacebook("waiting post");
    manager().fbInviteFriends();
    sharing.emitOutcome(SocialSharing::FB_LOGIN_CANCELLED);
    sharing.emitOutcome(SocialSharing::FB_LOGIN_FAILED);
    EXPECT_EQ(manager().tempMessage(), "waiting post");

    sharing.clearCalls();
    // A log-in asked for by itself, with no new post or invitation, still carries out both.
    manager().loginFacebook();
    sharing.emitOutcome(SocialSharing::FB_LOGGED_IN);
    EXPECT_THAT(sharing.calls(), ElementsAre("login basic_info", feed("waiting post"), invitation));
    EXPECT_EQ(manager().tempMessage(), "");
    EXPECT_THAT(alert.shown(), IsEmpty());
}

TEST_F(ViralManagerTest, LogInWhileLoggedInDoesNothing) {
    sharing.facebookLoggedIn = true;
    manager().loginFacebook();
    EXPECT_THAT(sharing.calls(), IsEmpty());
}

TEST_F(ViralManagerTest, TweetsAndMailsWhenAvailable) {
    manager().postTwitter("tweet text");
    manager().sendEmail("mail body");
    // Lets a late answer about a sheet arrive, so that the check for no alerts means something.
    runtime.runUntilIdle();
    EXPECT_THAT(sharing.calls(), ElementsAre("tweet tweet text", "mail Tembrel||mail body|plain"));
    EXPECT_THAT(alert.shown(), IsEmpty());
}

// The service answers after the call that it could not show a sheet it had said was available; a
// manager gone by then shows nothing.
TEST_F(ViralManagerTest, ASheetThatCouldNotBeShownIsToldNotAvailableWhileTheManagerLives) {
    sharing.sheetsShow = false;
    manager().postTwitter("tweet text");
    manager().sendEmail("mail body");
    // Still empty, since the refusal comes through the runtime's queue and not within the call.
    EXPECT_THAT(alert.shown(), IsEmpty());
    runtime.runUntilIdle();
    std::vector<std::string> titles;
    for (const auto& shown : alert.shown()) titles.push_back(shown.title + ": " + shown.message);
    EXPECT_THAT(titles, ElementsAre("Twitter: Twitter not available on this device.",
                                    "No Mail Accounts: Please set up a Mail account in order to send email."));

    auto gone = std::make_unique<ViralManager>(appId, pictureServer);
    gone->postTwitter("tweet text");
    gone->sendEmail("mail body");
    gone.reset();
    runtime.runUntilIdle();
    // The fixture's own manager is still alive here, so the unchanged count also shows that it
    // does not report another manager's sheets.
    EXPECT_EQ(alert.shown().size(), 2u);
}

// A build deployed without a valid identifier has its identifier empty, and a service may have no
// Facebook part: Facebook is off, its buttons say so, the rest works.
TEST_F(ViralManagerTest, WithFacebookOffItsButtonsSaySoAndTheRestWorks) {
    for (const bool withIdentifier : {false, true}) {
        SCOPED_TRACE(withIdentifier);
        // Each round has one cause only: first an empty identifier with the service's Facebook
        // part present, then a valid identifier without it.
        sharing.facebookAvailable = !withIdentifier;
        // Alerts add up over the rounds, so each round counts from where it began.
        const size_t alertsBefore = alert.shown().size();
        ViralManager viral(withIdentifier ? appId : "", pictureServer);
        viral.loginFacebook();
        viral.postWallFacebook("post");
        viral.fbInviteFriends();
        sharing.emitOutcome(SocialSharing::FB_LOGGED_IN);
        // Nothing was cleared since the construction, so this also proves that initFacebook was
        // not called.
        EXPECT_THAT(sharing.calls(), IsEmpty());
        EXPECT_EQ(viral.tempMessage(), "");
        // Two alerts for three calls: the post and the invitation each show one, while
        // loginFacebook stays silent.
        ASSERT_EQ(alert.shown().size(), alertsBefore + 2);
        for (size_t index = alertsBefore; index < alert.shown().size(); ++index) {
            EXPECT_EQ(alert.shown()[index].id, ViralManager::ALERT_ID);
            EXPECT_EQ(alert.shown()[index].title, "Facebook");
            EXPECT_EQ(alert.shown()[index].message, "Facebook is not available in this version.");
            EXPECT_EQ(alert.shown()[index].cancelLabel, "OK");
        }

        viral.postTwitter("tweet text");
        EXPECT_THAT(sharing.calls(), ElementsAre("tweet tweet text"));
        // The tweet must not remain for the next round's check that no call was made.
        sharing.clearCalls();
    }
}

struct Unavailable {
    // Becomes the end of the test's name, so it must be unique and fit for a GoogleTest name:
    // letters and digits, no spaces.
    const char* name;
    bool supported;
};

class ViralManagerUnavailableTest : public ViralManagerTest, public ::testing::WithParamInterface<Unavailable> {};

// Without the service Facebook is off too, and says so.
TEST_P(ViralManagerUnavailableTest, ShowsAnAlertForWhatIsNotAvailable) {
    // These flags must be set before the first manager() call below, which constructs the manager.
    sharing.supported = GetParam().supported;
    sharing.tweetSheetAvailable = false;
    sharing.mailAvailable = false;

    manager().postTwitter("tweet");
    manager().sendEmail("body");
    manager().postWallFacebook("post");
    manager().fbInviteFriends();
    manager().loginFacebook();

    // Twitter and mail give two alerts in both cases; without the service the post and the
    // invitation add two, and loginFacebook none. It asserts because the lines below index into
    // the list.
    ASSERT_EQ(alert.shown().size(), GetParam().supported ? 2u : 4u);
    EXPECT_EQ(alert.shown()[0].id, ViralManager::ALERT_ID);
    EXPECT_EQ(alert.shown()[0].title, "Twitter");
    EXPECT_EQ(alert.shown()[0].message, "Twitter not available on this device.");
    EXPECT_EQ(alert.shown()[0].cancelLabel, "OK");
    EXPECT_EQ(alert.shown()[1].title, "No Mail Accounts");
    EXPECT_EQ(alert.shown()[1].message, "Please set up a Mail account in order to send email.");
    if (!GetParam().supported) {
        EXPECT_EQ(alert.shown()[2].title, "Facebook");
        EXPECT_EQ(alert.shown()[3].title, "Facebook");
        // Checked only without the service: with it, the Facebook calls record log-in requests.
        EXPECT_THAT(sharing.calls(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, ViralManagerUnavailableTest,
                         ::testing::Values(Unavailable{"WithoutTweetSheetOrMail", true},
                                           Unavailable{"WithoutSharingService", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace core_tests
