#pragma once

#include <cstdint>
#include <string>

#include "platform/sql/SqlResult.hpp"

// A row of User_settings: the heart-rate settings of one profile.
struct UserSettingsVO {
    int32_t id = 0;
    bool beepWithPulse = false;
    bool smartMeasureMode = false;
    int32_t HRRest = 0;
    int32_t HRMax = 0;
    bool isHRMaxComputed = false;
    bool isHRRestFromDB = false;
    int32_t user_profile_id = 0;

    static UserSettingsVO fromRow(const platform::SqlRowView& row);
    std::string toString() const;
};
