#pragma once

#include "platform/events/EventDispatcher.hpp"
#include "platform/services/CurrentService.hpp"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The phone's social-sharing service: Facebook log-in, feed and friend-request dialogs, the tweet
// sheet and the e-mail composer, each with an availability test. Outcomes are SocialSharingEvents
// sent on the service, on the loop, after the call that caused them has returned. A machine without
// the service installs none: callers then treat every part as not available.
class SocialSharing : public EventDispatcher, public CurrentService<SocialSharing> {
public:
    static constexpr const char* SERVICE_NAME = "the social-sharing service";

    // The outcome types; all begin with "SocialSharing_", so none can be taken for another notice of
    // the application when they are relayed on its bus.
    static inline const std::string MAIL_CANCELLED = "SocialSharing_mailCancelled";
    static inline const std::string MAIL_FAILED = "SocialSharing_mailFailed";
    static inline const std::string MAIL_SAVED = "SocialSharing_mailSaved";
    static inline const std::string MAIL_SENT = "SocialSharing_mailSent";
    static inline const std::string FB_DIALOG_CANCELLED = "SocialSharing_facebookDialogCancelled";
    static inline const std::string FB_DIALOG_FAILED = "SocialSharing_facebookDialogFailed";
    static inline const std::string FB_DIALOG_FINISHED = "SocialSharing_facebookDialogFinished";
    static inline const std::string FB_LOGGED_IN = "SocialSharing_facebookLoggedIn";
    static inline const std::string FB_LOGGED_OUT = "SocialSharing_facebookLoggedOut";
    static inline const std::string FB_LOGIN_CANCELLED = "SocialSharing_facebookLoginCancelled";
    static inline const std::string FB_LOGIN_FAILED = "SocialSharing_facebookLoginFailed";
    static inline const std::string FB_REQUEST_FAILED = "SocialSharing_facebookRequestFailed";
    static inline const std::string FB_REQUEST_RESPONSE = "SocialSharing_facebookRequestResponse";
    static inline const std::string TWITTER_DIALOG_CANCELLED = "SocialSharing_twitterDialogCancelled";
    static inline const std::string TWITTER_DIALOG_FAILED = "SocialSharing_twitterDialogFailed";
    static inline const std::string TWITTER_DIALOG_FINISHED = "SocialSharing_twitterDialogFinished";

    // Every outcome type: the e-mail ones, then Facebook's, then Twitter's.
    static const std::vector<std::string>& outcomeTypes();

    // The six values of a Facebook feed dialog.
    struct FeedPost {
        std::string message;
        std::string caption;
        std::string description;
        std::string name;
        std::string link;
        std::string pictureUrl;
        bool operator==(const FeedPost&) const = default;
    };

    virtual bool isSupported() const = 0;

    // Whether the machine has a Facebook part at all; without one the five Facebook operations below
    // are never called.
    virtual bool isFacebookAvailable() const = 0;
    virtual void initFacebook(const std::string& applicationId, const std::string& urlSchemeSuffix) = 0;
    virtual bool isFacebookLoggedIn() const = 0;
    virtual void loginFacebook(const std::vector<std::string>& permissions) = 0;
    virtual void showFeedDialog(const FeedPost& post) = 0;
    virtual void showRequestDialog(const std::string& message, const std::string& title) = 0;

    // Whether the tweet sheet or the mail composer could be shown: an available service can still fail
    // to reach the program that shows them, which the caller then reports as not available. Told on the
    // loop, after the call that showed them has returned.
    using Shown = std::function<void(bool shown)>;

    virtual bool isTweetSheetAvailable() const = 0;
    virtual void showTweetSheet(const std::string& text, Shown shown) = 0;

    virtual bool isMailAvailable() const = 0;
    virtual void composeMail(const std::string& subject, const std::string& recipients, const std::string& body,
                             bool isHtml, Shown shown) = 0;
};

}  // namespace platform
