/*
 * Builds the settings record from a database row and lists its fields as text, with the same
 * columns named in both methods.
 */
#include "models/persitent/VO/SettingsVO.hpp"

#include "models/persitent/VO/VOTextListing.hpp"

SettingsVO SettingsVO::fromRow(const platform::SqlRowView& row) {
    // Starting from a default record matters for files that lack the newer columns: without a
    // dbRevision column, for example, the field stays 0 and so marks revision 0.
    SettingsVO vo;
    row.read("id", vo.id);
    row.read("currentUserProfileId", vo.currentUserProfileId);
    row.read("userAlreadyRate", vo.userAlreadyRate);
    row.read("userDeclineRate", vo.userDeclineRate);
    row.read("successAttemptBeforeRate", vo.successAttemptBeforeRate);
    row.read("failAttemptBeforeRate", vo.failAttemptBeforeRate);
    row.read("version", vo.version);
    row.read("dbRevision", vo.dbRevision);
    return vo;
}

std::string SettingsVO::toString() const {
    return VOTextListing("SettingsVO")
        .field("id", id)
        .field("currentUserProfileId", currentUserProfileId)
        .field("userAlreadyRate", userAlreadyRate)
        .field("userDeclineRate", userDeclineRate)
        .field("successAttemptBeforeRate", successAttemptBeforeRate)
        .field("failAttemptBeforeRate", failAttemptBeforeRate)
        .field("version", version)
        .field("dbRevision", dbRevision)
        .text();
}
