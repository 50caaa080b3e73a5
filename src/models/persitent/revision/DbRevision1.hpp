#pragma once

#include "models/persitent/revision/IDbRevision.hpp"
#include "platform/sql/SqlText.hpp"

// Raises a file from revision 0 to 1: the rate-prompt columns and dbRevision join the Settings
// table, in one transaction, and the row records revision 1. A failure leaves the file as it was,
// closes the statement service and reports a DatabaseError.
class DbRevision1 : public IDbRevision {
public:
    static constexpr platform::SqlText ADD_COLUMN_USERALREADYRATE_SQL =
        "ALTER TABLE settings ADD COLUMN userAlreadyRate BOOL NOT NULL DEFAULT 0";
    static constexpr platform::SqlText ADD_COLUMN_USERDECLINERATE_SQL =
        "ALTER TABLE settings ADD COLUMN userDeclineRate BOOL NOT NULL DEFAULT 0";
    static constexpr platform::SqlText ADD_COLUMN_FAILATTEMPTBEFORERATE_SQL =
        "ALTER TABLE settings ADD COLUMN failAttemptBeforeRate INTEGER NOT NULL DEFAULT 0";
    static constexpr platform::SqlText ADD_COLUMN_SUCCESSATTEMPTBEFORERATE_SQL =
        "ALTER TABLE settings ADD COLUMN successAttemptBeforeRate INTEGER NOT NULL DEFAULT 0";
    static constexpr platform::SqlText ADD_COLUMN_DBREVISION_SQL =
        "ALTER TABLE settings ADD COLUMN dbRevision INTEGER NOT NULL DEFAULT 0";
    static constexpr platform::SqlText UPDATE_DBREVISION_SQL =
        "UPDATE settings SET dbRevision = :dbRevision WHERE id = :id";

    // Needs the settings row loaded by SettingsModel, whose id it updates.
    void apply() override;
};
