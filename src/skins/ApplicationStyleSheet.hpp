#pragma once

#include <array>
#include <string>

// The application's style settings: which control wears which skin, and the style values the skins
// read. Controls of a kind wear their skin through their type; controls of a particular look take one
// of the style names below (UIComponent::setStyleName), and so do the elements of the content pages
// in the package, by the names their files give.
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
    // The title and the text of a content page (help, measuring tips, check-up): the title bold and
    // larger; both take the text colour of the page they stand on.
    static inline const std::string MAIN_TITLE_HELP = "mainTitleHelp";
    static inline const std::string BODY_TEXT_AREA = "bodyTextArea";
    // The link button of a content page, in the accent colour.
    static inline const std::string HISTORY_BUTTON = "historyButton";
    // The value of a history row, by resting category (best first) and by training zone (lightest
    // first), each in the colour of its band on the check-up gauge, darkened where needed to read on the row.
    static inline const std::array<std::string, 6> HISTORY_RESTING_VALUES = {
        "historyValueExcellentLabel", "historyValueVeryGoodLabel", "historyValueGoodLabel",
        "historyValueAverageLabel",   "historyValuePoorLabel",     "historyValueVeryPoorLabel"};
    static inline const std::array<std::string, 5> HISTORY_TRAINING_VALUES = {
        "historyValueVeryLightLabel", "historyValueLightLabel", "historyValueModerateLabel", "historyValueHardLabel",
        "historyValueMaximunLabel"};

    // Declares the skins and values in the application's style sheet.
    static void apply();
};
