#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/sql/SqlResult.hpp"

// A row of User_profile. Dates are milliseconds since the epoch.
struct UserProfileVO {
    int32_t id = 0;
    std::optional<double> dateOfBirth;
    int32_t gender = 0;
    bool isSynchronized = false;
    bool userProfileSet = false;
    std::optional<std::string> userName;
    std::optional<std::string> nortessaKey;
    int32_t nortessaId = 0;

    static UserProfileVO fromRow(const platform::SqlRowView& row);
    std::string toString() const;
};
