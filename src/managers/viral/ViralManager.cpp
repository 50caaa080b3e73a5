/*
 * Checks for each share whether the service offers it, then opens the matching sheet or dialog, or
 * shows an alert. The constructor settles once whether there is a service and whether Facebook is
 * on, and the other methods go by those two flags. Service outcomes are relayed to the application
 * bus, and the waiting Facebook shares listen there for the log-in.
 */
#include "managers/viral/ViralManager.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "platform/services/NativeAlert.hpp"
#include "platform/services/SocialSharing.hpp"

using platform::SocialSharing;

ViralManager::ViralManager(const std::string& facebookAppId, const std::string& sharePictureServer)
    : _socialContentXml(AppConfig::appTranslationsXml().child("socialContent")),
      _sharePictureUrl(sharePictureServer + SHARE_PICTURE_PATH) {
    // Leaving here keeps both flags false, so later calls never reach for a service that does not
    // exist.
    if (!SocialSharing::hasCurrent() || !SocialSharing::current().isSupported()) return;
    auto& service = SocialSharing::current();
    // Without an identifier this build has no Facebook application: that part stays off.
    if (!facebookAppId.empty() && service.isFacebookAvailable()) {
        service.initFacebook(facebookAppId, "");
        _facebookSetUp = true;
    }
    // FB_LOGGED_IN has to come through this relay, as the waiting shares listen on the bus and not
    // on the service.
    for (const auto& type : SocialSharing::outcomeTypes()) service.addEventListener(type, this, &ViralManager::relay);
    _serviceSubscribed = true;
}

std::string ViralManager::socialText(const std::string& element) const {
    return _socialContentXml.child(element).text();
}

void ViralManager::relay(const platform::Event& event) { ApplicationEventDispatcher::dispatchEvent(event); }

void ViralManager::loginFacebook() {
    if (!hasFacebook() || SocialSharing::current().isFacebookLoggedIn()) return;
    SocialSharing::current().loginFacebook({FACEBOOK_PERMISSION});
}

void ViralManager::postWallFacebook(const std::string& message) {
    if (!hasFacebook()) return showNotAvailable("facebookPopUpTitleError", "facebookPopUpMessageError");
    auto& service = SocialSharing::current();
    if (!service.isFacebookLoggedIn()) {
        // There is one slot: a second post asked for while logged out replaces the first, and only
        // the later text is sent.
        _tempMessage = message;
        loginFacebook();
        ApplicationEventDispatcher::addEventListener(SocialSharing::FB_LOGGED_IN, this,
                                                     &ViralManager::onLoggedInForWallPost);
        return;
    }
    service.showFeedDialog({message, socialText("fbCationText"), socialText("fbDescriptionText"), "",
                            socialText("socialGooglePlayAppURL"), _sharePictureUrl});
}

void ViralManager::onLoggedInForWallPost(const platform::Event&) {
    // Removed first, so that one log-in sends one post and later log-ins do not repeat it.
    ApplicationEventDispatcher::removeEventListener(SocialSharing::FB_LOGGED_IN, this,
                                                    &ViralManager::onLoggedInForWallPost);
    postWallFacebook(_tempMessage);
    // Cleared only after the call, because postWallFacebook receives this very string by reference
    // and would otherwise read an empty message.
    _tempMessage.clear();
}

void ViralManager::fbInviteFriends() {
    if (!hasFacebook()) return showNotAvailable("facebookPopUpTitleError", "facebookPopUpMessageError");
    auto& service = SocialSharing::current();
    if (!service.isFacebookLoggedIn()) {
        loginFacebook();
        // Nothing is stored for an invitation: its texts come from the translations when
        // fbInviteFriends runs again after the log-in.
        ApplicationEventDispatcher::addEventListener(SocialSharing::FB_LOGGED_IN, this,
                                                     &ViralManager::onLoggedInForInvitation);
        return;
    }
    service.showRequestDialog(socialText("appShareText"), socialText("fbCationText"));
}

void ViralManager::onLoggedInForInvitation(const platform::Event&) {
    ApplicationEventDispatcher::removeEventListener(SocialSharing::FB_LOGGED_IN, this,
                                                    &ViralManager::onLoggedInForInvitation);
    fbInviteFriends();
}

void ViralManager::postTwitter(const std::string& message) {
    // hasService must be tested first, since it guards the use of SocialSharing::current() on its
    // right.
    if (!hasService() || !SocialSharing::current().isTweetSheetAvailable())
        return showNotAvailable("twitterPopUpTitleError", "twitterPopUpMessageError");
    SocialSharing::current().showTweetSheet(
        message, notAvailableUnlessShown("twitterPopUpTitleError", "twitterPopUpMessageError"));
}

void ViralManager::sendEmail(const std::string& body) {
    if (!hasService() || !SocialSharing::current().isMailAvailable())
        return showNotAvailable("emailPopUpTitleError", "emailPopUpMessageError");
    SocialSharing::current().composeMail(EMAIL_SUBJECT, "", body, false,
                                         notAvailableUnlessShown("emailPopUpTitleError", "emailPopUpMessageError"));
}

// The texts are taken by value and copied into the callback, which may run after the caller's
// strings are gone.
SocialSharing::Shown ViralManager::notAvailableUnlessShown(std::string titleElement, std::string messageElement) {
    return [this, alive = _lifetime.watch(), titleElement, messageElement](bool shown) {
        // The alive test has to precede any use of the captured manager, which may be destroyed
        // before the answer arrives.
        if (!shown && alive.alive()) showNotAvailable(titleElement, messageElement);
    };
}

// Needs only the translations, so it also works where there is no sharing service.
void ViralManager::showNotAvailable(const std::string& titleElement, const std::string& messageElement) const {
    platform::NativeAlert::current().show(ALERT_ID, socialText(titleElement), socialText(messageElement),
                                          ALERT_BUTTON_LABEL);
}
