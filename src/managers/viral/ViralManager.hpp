#pragma once

#include "platform/events/Event.hpp"
#include "platform/events/LifetimeToken.hpp"
#include "platform/events/ListenerOwner.hpp"
#include "platform/services/SocialSharing.hpp"
#include "platform/xml/XmlElement.hpp"

#include <string>

// The application's one access to the phone's social sharing: Facebook wall posts and invitations
// (logging the user in first when needed), tweets and e-mails. It adds the fixed parts of each share
// from the "socialContent" texts of the application translations, shows an alert when a part is not
// available (or, a moment later, when it could not be shown), and relays every outcome of the service
// on the application bus. A sheet that could not be shown once the manager is gone is told no more.
//
// A wall post or an invitation asked for while logged out waits for the next successful log-in,
// whatever started it: a cancelled or failed log-in leaves it waiting.
//
// Where the machine has no sharing service, every part counts as not available and says so in an
// alert. Facebook is off without an application identifier or where the service has no Facebook
// part: the wall post and the invitation then say so in an alert, and the log-in does nothing.
class ViralManager : public platform::ListenerOwner {
public:
    static inline const std::string FACEBOOK_PERMISSION = "basic_info";
    static inline const std::string EMAIL_SUBJECT = "Tembrel";
    static inline const std::string SHARE_PICTURE_PATH = "/images/mobileApps/Tembrel/socialImage.png";
    static constexpr int ALERT_ID = 1;
    static inline const std::string ALERT_BUTTON_LABEL = "OK";

    // Reads the translations of AppConfig, which must be set up. sharePictureServer: the address of
    // the server that holds the share picture, without a trailing slash.
    ViralManager(const std::string& facebookAppId, const std::string& sharePictureServer);
    ViralManager(const ViralManager&) = delete;
    ViralManager& operator=(const ViralManager&) = delete;

    void loginFacebook();
    void postWallFacebook(const std::string& message);
    void fbInviteFriends();
    void postTwitter(const std::string& message);
    void sendEmail(const std::string& body);

    // The wall post waiting for a log-in; empty when none waits.
    const std::string& tempMessage() const { return _tempMessage; }

private:
    bool hasService() const { return _serviceSubscribed; }
    bool hasFacebook() const { return _facebookSetUp; }
    std::string socialText(const std::string& element) const;
    void relay(const platform::Event& event);
    void onLoggedInForWallPost(const platform::Event& event);
    void onLoggedInForInvitation(const platform::Event& event);
    void showNotAvailable(const std::string& titleElement, const std::string& messageElement) const;
    // Shows that alert when the service answers that it could not show the sheet.
    platform::SocialSharing::Shown notAvailableUnlessShown(std::string titleElement, std::string messageElement);

    platform::XmlElement _socialContentXml;
    std::string _tempMessage;
    std::string _sharePictureUrl;
    bool _serviceSubscribed = false;
    bool _facebookSetUp = false;
    platform::LifetimeToken _lifetime;
};
