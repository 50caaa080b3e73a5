#include "platform/services/ScriptedSocialSharing.hpp"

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

bool ScriptedSocialSharing::showTweetSheet(const std::string& text) {
    _calls.push_back("tweet " + text);
    return true;
}

bool ScriptedSocialSharing::composeMail(const std::string& subject, const std::string& recipients,
                                        const std::string& body, bool isHtml) {
    _calls.push_back("mail " + subject + "|" + recipients + "|" + body + "|" + (isHtml ? "html" : "plain"));
    return true;
}

void ScriptedSocialSharing::emitOutcome(const std::string& type, const std::string& data) {
    if (type == FB_LOGGED_IN) facebookLoggedIn = true;
    if (type == FB_LOGGED_OUT) facebookLoggedIn = false;
    dispatchEvent(SocialSharingEvent(type, data));
}

}  // namespace platform
