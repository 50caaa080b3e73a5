#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/sql/SqlResult.hpp"

// A row of Pulse_measure: one stored measure. The timestamp is in milliseconds since the epoch.
struct PulseMeasureVO {
    int32_t id = 0;
    bool isValid = true;
    std::optional<double> timestamp;
    int32_t HRValue = 0;
    int32_t HRType = 0;
    bool isSynchronized = false;
    std::string sensorModel = "NA";
    std::string comment;
    int32_t user_profile_id = 0;

    static PulseMeasureVO fromRow(const platform::SqlRowView& row);
    std::string toString() const;
};
