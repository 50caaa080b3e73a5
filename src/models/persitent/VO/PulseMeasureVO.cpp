/*
 * Converts a database row into a measure record and lists a record's fields as text; a new column
 * has to be added in both places.
 */
#include "models/persitent/VO/PulseMeasureVO.hpp"

#include "models/persitent/VO/VOTextListing.hpp"

PulseMeasureVO PulseMeasureVO::fromRow(const platform::SqlRowView& row) {
    // Columns are matched by name, so their order in the query does not matter.
    PulseMeasureVO vo;
    row.read("id", vo.id);
    row.read("isValid", vo.isValid);
    // Read as a date, matching the date value under which UserModel stores it.
    row.readDate("timestamp", vo.timestamp);
    row.read("HRValue", vo.HRValue);
    row.read("HRType", vo.HRType);
    row.read("isSynchronized", vo.isSynchronized);
    row.read("sensorModel", vo.sensorModel);
    row.read("comment", vo.comment);
    row.read("user_profile_id", vo.user_profile_id);
    return vo;
}

std::string PulseMeasureVO::toString() const {
    return VOTextListing("PulseMeasureVO")
        .field("id", id)
        .field("isValid", isValid)
        .dateField("timestamp", timestamp)
        .field("HRValue", HRValue)
        .field("HRType", HRType)
        .field("isSynchronized", isSynchronized)
        .field("sensorModel", sensorModel)
        .field("comment", comment)
        .field("user_profile_id", user_profile_id)
        .text();
}
