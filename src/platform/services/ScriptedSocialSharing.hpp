#pragma once

#include "platform/services/SocialSharing.hpp"

#include <string>
#include <vector>

namespace platform {

// A social-sharing service for tests: its availability is set by the test, every call is recorded as
// a line, and the test plays the outcomes.
class ScriptedSocialSharing final : public SocialSharing {
public:
    bool supported = true;
    bool facebookAvailable = true;
    bool facebookLoggedIn = false;
    bool tweetSheetAvailable = true;
    bool mailAvailable = true;
    // Whether the tweet sheet and the mail composer, once asked for, show.
    bool sheetsShow = true;

    bool isSupported() const override { return supported; }
    bool isFacebookAvailable() const override { return facebookAvailable; }
    void initFacebook(const std::string& applicationId, const std::string& urlSchemeSuffix) override;
    bool isFacebookLoggedIn() const override { return facebookLoggedIn; }
    void loginFacebook(const std::vector<std::string>& permissions) override;
    void showFeedDialog(const FeedPost& post) override;
    void showRequestDialog(const std::string& message, const std::string& title) override;
    bool isTweetSheetAvailable() const override { return tweetSheetAvailable; }
    void showTweetSheet(const std::string& text, Shown shown) override;
    bool isMailAvailable() const override { return mailAvailable; }
    void composeMail(const std::string& subject, const std::string& recipients, const std::string& body, bool isHtml,
                     Shown shown) override;

    // The calls, as "initFacebook <id> <suffix>", "login <permissions>", "feed <message>|<caption>|...",
    // "request <message>|<title>", "tweet <text>", "mail <subject>|<recipients>|<body>|<html>".
    const std::vector<std::string>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }

    // Plays an outcome; a log-in outcome also sets the logged-in state.
    void emitOutcome(const std::string& type, const std::string& data = "");

private:
    void tellShown(Shown shown) const;

    std::vector<std::string> _calls;
};

}  // namespace platform
