#pragma once

#include "platform/services/SocialSharing.hpp"

#include <string>

namespace platform {

// The social sharing of a desktop, through the current UrlOpener: a tweet opens the web page that
// composes it in the browser, an e-mail opens a mailto: address in the user's mail program, with
// the subject, the recipients and the body as plain text. Either is available wherever an opener is
// installed, and shown when the desktop could open its address. A desktop has no Facebook part.
//
// The share goes to another program, which tells this one nothing: no outcome event ever comes.
class DesktopSocialSharing final : public SocialSharing {
public:
    static inline const std::string TWEET_PAGE = "https://twitter.com/intent/tweet";

    // The addresses, every text percent-encoded whatever its length; a line break of the body, in
    // any of its three forms, becomes the CR LF that mail requires.
    static std::string tweetAddress(const std::string& text);
    static std::string mailAddress(const std::string& subject, const std::string& recipients, const std::string& body);

    bool isSupported() const override { return true; }

    bool isFacebookAvailable() const override { return false; }
    void initFacebook(const std::string&, const std::string&) override {}
    bool isFacebookLoggedIn() const override { return false; }
    void loginFacebook(const std::vector<std::string>&) override {}
    void showFeedDialog(const FeedPost&) override {}
    void showRequestDialog(const std::string&, const std::string&) override {}

    bool isTweetSheetAvailable() const override;
    void showTweetSheet(const std::string& text, Shown shown) override;
    bool isMailAvailable() const override;
    // A mailto: body is plain text: an HTML body is sent as it stands.
    void composeMail(const std::string& subject, const std::string& recipients, const std::string& body, bool isHtml,
                     Shown shown) override;
};

}  // namespace platform
