/*
 * Turns a stored profile row into a plain value, and that value into diagnostic text. Both
 * directions spell out the same eight column names in the same order, so a new column needs a line
 * in fromRow and one in toString.
 */
#include "models/persitent/VO/UserProfileVO.hpp"

#include "models/persitent/VO/VOTextListing.hpp"

UserProfileVO UserProfileVO::fromRow(const platform::SqlRowView& row) {
    UserProfileVO vo;
    row.read("id", vo.id);
    // The date has its own read call, as it is held as an optional count of milliseconds.
    row.readDate("dateOfBirth", vo.dateOfBirth);
    row.read("gender", vo.gender);
    row.read("isSynchronized", vo.isSynchronized);
    row.read("userProfileSet", vo.userProfileSet);
    row.read("userName", vo.userName);
    row.read("nortessaKey", vo.nortessaKey);
    row.read("nortessaId", vo.nortessaId);
    return vo;
}

std::string UserProfileVO::toString() const {
    return VOTextListing("UserProfileVO")
        .field("id", id)
        .dateField("dateOfBirth", dateOfBirth)
        .field("gender", gender)
        .field("isSynchronized", isSynchronized)
        .field("userProfileSet", userProfileSet)
        .field("userName", userName)
        .field("nortessaKey", nortessaKey)
        .field("nortessaId", nortessaId)
        .text();
}
