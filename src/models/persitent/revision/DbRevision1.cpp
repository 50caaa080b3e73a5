/*
 * Sends the schema change as one batch of statements and reports the outcome through two
 * callbacks: an event on success, a closed service and an exception on failure.
 */
#include "models/persitent/revision/DbRevision1.hpp"

#include "errors/DatabaseError.hpp"
#include "managers/DbRevision/events/DbRevisionEvent.hpp"
#include "models/persitent/SettingsModel.hpp"
#include "services/SQLService.hpp"

void DbRevision1::apply() {
    const auto& settings = SettingsModel::getInstance().settingsVO();
    // Checked before anything is sent, because the last statement needs the row's id.
    if (!settings) throw DatabaseError("DbRevision1 error : the settings row is not loaded");
    SQLService::getInstance().executeModify(
        {
            {ADD_COLUMN_USERALREADYRATE_SQL},
            {ADD_COLUMN_USERDECLINERATE_SQL},
            {ADD_COLUMN_FAILATTEMPTBEFORERATE_SQL},
            {ADD_COLUMN_SUCCESSATTEMPTBEFORERATE_SQL},
            {ADD_COLUMN_DBREVISION_SQL},
            {UPDATE_DBREVISION_SQL, {{"dbRevision", 1}, {"id", settings->id}}},
        },
        [this](const std::vector<platform::SqlResult>&) {
            // The callback uses this object, so the revision must outlive the batch.
            dispatchEvent(DbRevisionEvent(DbRevisionEvent::REVISION_DONE));
        },
        [](const platform::SqlError& error) {
            const std::string detail = "DbRevision1 error : " + error.details();
            // The text is copied into the callback, so it does not depend on the error object's
            // lifetime.
            SQLService::getInstance().close([detail] { throw DatabaseError(detail); });
        });
}
