#include "platform/services/ScriptedSocialSharing.hpp"

#include "platform/runtime/Runtime.hpp"
#include "platform/services/SocialSharingEvent.hpp"

namespace platform {

void ScriptedSocialSharing::initFacebook(const std::string& applicationId, const std::string& urlSchemeSuffix) {
    _calls.push_back("initFacebook " + applicationId + " " + urlSchemeSuffix);
}

void ScriptedSocialSharing::loginFacebook(const std::vector<std::string>& permissions) {
    std::string line = "login";
    for (const auto& permission : permissions) line += " " + permission;
    _calls.push_back(line);
}

void ScriptedSocialSharing::showFeedDialog(const FeedPost& post) {
    _calls.push_back("feed " + post.message + "|" + post.caption + "|" + post.description + "|" + post.name + "|" +
                     post.link + "|" + post.pictureUrl);
}

void ScriptedSocialSharing::showRequestDialog(const std::string& message, const std::string& title) {
    _calls.push_back("request " + message + "|" + title);
}

void ScriptedSocialSharing::showTweetSheet(const std::string& text, Shown shown) {
    _calls.push_back("tweet " + text);
    tellShown(std::move(shown));
}

void ScriptedSocialSharing::composeMail(const std::string& subject, const std::string& recipients,
                                        const std::string& body, bool isHtml, Shown shown) {
    _calls.push_back("mail " + subject + "|" + recipients + "|" + body + "|" + (isHtml ? "html" : "plain"));
    tellShown(std::move(shown));
}

void ScriptedSocialSharing::tellShown(Shown shown) const {
    Runtime::current().post([shown = std::move(shown), showing = sheetsShow] { shown(showing); });
}

void ScriptedSocialSharing::emitOutcome(const std::string& type, const std::string& data) {
    if (type == FB_LOGGED_IN) facebookLoggedIn = true;
    if (type == FB_LOGGED_OUT) facebookLoggedIn = false;
    dispatchEvent(SocialSharingEvent(type, data));
}

}  // namespace platform
