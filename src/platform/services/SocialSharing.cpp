#include "platform/services/SocialSharing.hpp"

namespace platform {

const std::vector<std::string>& SocialSharing::outcomeTypes() {
    static const std::vector<std::string> types = {
        MAIL_CANCELLED,       MAIL_FAILED,          MAIL_SAVED,         MAIL_SENT,
        FB_DIALOG_CANCELLED,  FB_DIALOG_FAILED,     FB_DIALOG_FINISHED, FB_LOGGED_IN,
        FB_LOGGED_OUT,        FB_LOGIN_CANCELLED,   FB_LOGIN_FAILED,    FB_REQUEST_FAILED,
        FB_REQUEST_RESPONSE,  TWITTER_DIALOG_CANCELLED, TWITTER_DIALOG_FAILED, TWITTER_DIALOG_FINISHED,
    };
    return types;
}

}  // namespace platform
