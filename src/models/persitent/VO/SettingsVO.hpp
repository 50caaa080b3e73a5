#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/sql/SqlResult.hpp"

// The row of Settings. A file of revision 0 lacks the rate columns and dbRevision, which then keep
// their defaults here: that is how a revision-0 file is recognised.
struct SettingsVO {
    int32_t id = 0;
    int32_t currentUserProfileId = 0;
    bool userAlreadyRate = false;
    bool userDeclineRate = false;
    int32_t successAttemptBeforeRate = 0;
    int32_t failAttemptBeforeRate = 0;
    std::optional<std::string> version;
    int32_t dbRevision = 0;

    static SettingsVO fromRow(const platform::SqlRowView& row);
    std::string toString() const;
};
