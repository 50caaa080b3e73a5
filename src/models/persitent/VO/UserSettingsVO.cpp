/*
 * Copies a settings row into a plain value and lists that value as text for diagnostics. The
 * strings given to row.read are the column names, including their mixed case, and toString prints
 * under the same names, so a renamed column has to be changed in both methods.
 */
#include "models/persitent/VO/UserSettingsVO.hpp"

#include "models/persitent/VO/VOTextListing.hpp"

UserSettingsVO UserSettingsVO::fromRow(const platform::SqlRowView& row) {
    UserSettingsVO vo;
    row.read("id", vo.id);
    row.read("beepWithPulse", vo.beepWithPulse);
    row.read("smartMeasureMode", vo.smartMeasureMode);
    row.read("HRRest", vo.HRRest);
    row.read("HRMax", vo.HRMax);
    row.read("isHRMaxComputed", vo.isHRMaxComputed);
    row.read("isHRRestFromDB", vo.isHRRestFromDB);
    row.read("user_profile_id", vo.user_profile_id);
    return vo;
}

std::string UserSettingsVO::toString() const {
    return VOTextListing("UserSettingsVO")
        .field("id", id)
        .field("beepWithPulse", beepWithPulse)
        .field("smartMeasureMode", smartMeasureMode)
        .field("HRRest", HRRest)
        .field("HRMax", HRMax)
        .field("isHRMaxComputed", isHRMaxComputed)
        .field("isHRRestFromDB", isHRRestFromDB)
        .field("user_profile_id", user_profile_id)
        .text();
}
