#pragma once

#include <string>

// The application's style settings: which control wears which skin, and the style values the skins
// read. Controls of a kind wear their skin through their type; buttons of a particular look take one
// of the style names below (UIComponent::setStyleName).
class ApplicationStyleSheet {
public:
    ApplicationStyleSheet() = delete;

    static inline const std::string RESTING_BUTTON = "restingButton";
    static inline const std::string TRAINING_BUTTON = "trainingButton";
    static inline const std::string EMAIL_BUTTON = "emailButton";
    static inline const std::string TWITTER_BUTTON = "twitterButton";
    static inline const std::string FACEBOOK_BUTTON = "facebookButton";
    static inline const std::string CUSTOM_BUTTON = "customButton";
    static inline const std::string ACTION_BAR_BUTTON = "actionBarButton";
    static inline const std::string ACTION_BAR_BUTTON_BAR = "actionBarButtonBar";

    // Declares the skins and values in the application's style sheet.
    static void apply();
};
