#pragma once

#include "platform/xml/XmlElement.hpp"

#include <string>

// The texts handed to the sharing manager: a wall post, a tweet and a mail body telling the resting
// category or the training zone of a heart rate, and a tweet and a mail body recommending the
// application. Every piece comes from the "socialContent" section of the application translations,
// taken when the composer is made; a missing piece is empty and the blanks around it stay. The
// category or zone is judged by the user's profile and settings at the moment of composing; the
// value itself is never part of a text.
class SocialMessageHelper {
public:
    // Needs the configuration set up.
    SocialMessageHelper();

    std::string composeFbWallPostMessageWithData(int value, int type) const;
    std::string composeTweetMessageWithData(int value, int type) const;
    std::string composeMailMessageWithData(int value, int type) const;
    std::string composeShareAppTweetMessage() const;
    std::string composeShareAppMailMessage() const;

private:
    std::string getPulseValueText(int value, int type) const;
    std::string piece(const char* name) const;

    platform::XmlElement _socialContentXml;
};
