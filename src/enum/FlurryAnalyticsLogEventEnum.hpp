#pragma once

#include <string>

// The names of the usage events the screens log, each without parameters.
struct FlurryAnalyticsLogEventEnum {
    static inline const std::string MEASUREATTEMPTED = "MeasureAttempted";
    static inline const std::string MEASURESUCCEED = "MeasureSucceed";
    static inline const std::string MEASUREFAILED = "MeasureFailed";
    static inline const std::string USERCHOOSERESTINGHR = "UserChooseRestingHR";
    static inline const std::string USERCHOOSETRAININGHR = "UserChooseTrainingHR";
    static inline const std::string USERCHOOSETOGOTOSHOP = "UserChooseToGoToShop";
};
