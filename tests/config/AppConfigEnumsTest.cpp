/*
 * Checks the two-way mapping between names and integer codes in the configuration enumerations. A
 * name that is not found gives -1, and a code without a name gives a fixed text rather than an
 * exception.
 */
#include "framework/appconfig/AppContextEnum.hpp"
#include "framework/appconfig/AppDeviceTypeEnum.hpp"
#include "framework/appconfig/AppDomainTypeEnum.hpp"
#include "framework/appconfig/AppEnvEnum.hpp"
#include "framework/appconfig/AppLocaleEnum.hpp"
#include "framework/appconfig/AppPlateformOSEnum.hpp"

#include <gtest/gtest.h>

namespace {

// Environment, context, device type and platform names are found in any case. Locale names must
// match exactly, so "fr_fr" gives -1. An empty or shortened name is not found either.
TEST(AppConfigEnums, NamesAndCodesFollowEachEnumerationsCaseRule) {
    EXPECT_EQ(AppEnvEnum::getId("production"), AppEnvEnum::PRODUCTION);
    EXPECT_EQ(AppEnvEnum::getId("Alpha_Testing"), AppEnvEnum::ALPHA_TESTING);
    EXPECT_EQ(AppContextEnum::getId("Mobile"), AppContextEnum::MOBILE);
    EXPECT_EQ(AppDeviceTypeEnum::getId("small_screen"), AppDeviceTypeEnum::SMALL_SCREEN);
    EXPECT_EQ(AppPlateformOSEnum::getId("linux"), AppPlateformOSEnum::LINUX);
    EXPECT_EQ(AppLocaleEnum::getId("fr_FR"), AppLocaleEnum::fr_FR);
    EXPECT_EQ(AppLocaleEnum::getId("fr_fr"), -1);
    EXPECT_EQ(AppLocaleEnum::getId("en_US"), 3);
    EXPECT_EQ(AppContextEnum::getId(""), -1);
    EXPECT_EQ(AppEnvEnum::getId("PROD"), -1);
}

TEST(AppConfigEnums, UnknownCodesGiveTheFixedTexts) {
    EXPECT_EQ(AppEnvEnum::toString(7), "UNKNOWN APPLICATION ENVIRONMENT!");
    EXPECT_EQ(AppContextEnum::toString(0), "UNKNOWN APPLICATION CONTEXT!");
    EXPECT_EQ(AppPlateformOSEnum::toString(0), "UNKNOWN APPLICATION CONTEXT!");
    EXPECT_EQ(AppLocaleEnum::toString(12), "UNKNOWN OR UNSUPPORTED APPLICATION LOCALE!");
    EXPECT_EQ(AppDomainTypeEnum::toString(3), "UNKNOWN APPLICATION DOMAIN TYPE!");
    // The code -1 is what a failed lookup by name returns, so its result can be passed on to
    // toString without a check.
    EXPECT_EQ(AppDeviceTypeEnum::toString(-1), "UNKNOWN APPLICATION DEVICE TYPE!");
    EXPECT_EQ(AppDomainTypeEnum::toString(AppDomainTypeEnum::WEB_SERVER), "WEB_SERVER");
    EXPECT_EQ(AppLocaleEnum::toString(AppLocaleEnum::kr_KR), "kr_KR");
}

}  // namespace
