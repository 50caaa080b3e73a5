/*
 * Joins translated pieces with single blanks, each longer text built on a shorter one. The wall
 * post is an opening, the judged category or zone and a closing piece; the mail body adds the
 * store address to it, and the tweet adds the hashtag to the mail body. A change to the wall post
 * therefore shows in all three.
 */
#include "helpers/SocialMessageHelper.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/healthtools/HeartRate.hpp"
#include "helpers/UserHeartRateBounds.hpp"

namespace {
// Starts with a blank because the tweet composers append it directly to the last piece.
const std::string hashtag = " #Tembrel";
}

SocialMessageHelper::SocialMessageHelper()
    : _socialContentXml(AppConfig::appTranslationsXml().child("socialContent")) {}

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
    // The order is that of the index from HeartRate::classify: five resting bounds part six words,
    // four training bounds part five.
    static const char* const restingWords[] = {"excellentHRSocialText", "veryGoodHRSocialText", "goodHRSocialText",
                                               "averageHRSocialText",   "highHRSocialText",     "veryHighHRSocialText"};
    static const char* const trainingWords[] = {"healthyHeartHRSocialText", "fitnessHRSocialText",
                                                "aerobicHRSocialText", "anaerobicHRSocialText", "redLineHRSocialText"};
    // Checked before the bounds are fetched, since UserHeartRateBounds::of would judge an unknown
    // type as training.
    if (type != HRTypeEnum::RESTING && type != HRTypeEnum::TRAINING) return "";
    const int index = HeartRate::classify(value, UserHeartRateBounds::of(type));
    return piece(type == HRTypeEnum::RESTING ? restingWords[index] : trainingWords[index]);
}
