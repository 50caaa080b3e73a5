#include "helpers/SocialMessageHelper.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/healthtools/HeartRate.hpp"
#include "models/persitent/UserModel.hpp"

namespace {
const std::string hashtag = " #Tembrel";
}

SocialMessageHelper::SocialMessageHelper() : _socialContentXml(AppConfig::appTranslationsXml().child("socialContent")) {}

std::string SocialMessageHelper::piece(const char* name) const { return _socialContentXml.child(name).text(); }

std::string SocialMessageHelper::composeFbWallPostMessageWithData(int value, int type) const {
    const char* opening = type == HRTypeEnum::RESTING ? "restingHRMessage" : "trainingHRMessage";
    return piece(opening) + " " + getPulseValueText(value, type) + " " + piece("TembrelSocialText");
}

std::string SocialMessageHelper::composeTweetMessageWithData(int value, int type) const {
    return composeMailMessageWithData(value, type) + hashtag;
}

std::string SocialMessageHelper::composeMailMessageWithData(int value, int type) const {
    return composeFbWallPostMessageWithData(value, type) + " " + piece("socialGooglePlayAppURL");
}

std::string SocialMessageHelper::composeShareAppTweetMessage() const { return composeShareAppMailMessage() + hashtag; }

std::string SocialMessageHelper::composeShareAppMailMessage() const {
    return piece("appShareText") + " " + piece("socialGooglePlayAppURL");
}

std::string SocialMessageHelper::getPulseValueText(int value, int type) const {
    static const char* const restingWords[] = {"excellentHRSocialText", "veryGoodHRSocialText", "goodHRSocialText",
                                               "averageHRSocialText",   "highHRSocialText",     "veryHighHRSocialText"};
    static const char* const trainingWords[] = {"healthyHeartHRSocialText", "fitnessHRSocialText",
                                                "aerobicHRSocialText", "anaerobicHRSocialText", "redLineHRSocialText"};
    const auto& user = UserModel::getInstance();
    if (type == HRTypeEnum::RESTING) {
        const auto* bounds = HeartRate::getRestingHeartRateRanges(user.getUserAge(), user.userProfileVO()->gender);
        // No row under 18: the settings screen keeps the birth date 18 years back, so this is only
        // a profile written by some other program; the word is then left out rather than guessed.
        return bounds ? piece(restingWords[HeartRate::classify(value, *bounds)]) : "";
    }
    if (type == HRTypeEnum::TRAINING) {
        const auto bounds = HeartRate::getTraningHeartRateRanges(user.getHRMax(), user.getRestingHRMean());
        return piece(trainingWords[HeartRate::classify(value, bounds)]);
    }
    return "";
}
