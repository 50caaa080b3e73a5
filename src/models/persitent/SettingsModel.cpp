/*
 * Keeps one settings row in memory and passes its changes to the SQL service. load() fills the row
 * from a query callback, and the update methods reach it through loadedRow(), which throws while
 * no row is held. Counters and flags change the row first and then go through writeColumn(),
 * whereas the version is set in the callback of its write. A load must therefore have completed
 * before an update method is called.
 */
#include "models/persitent/SettingsModel.hpp"

#include "errors/DatabaseError.hpp"
#include "events/ApplicationDataEvent.hpp"
#include "services/SQLService.hpp"

namespace {
std::unique_ptr<SettingsModel>& instance() {
    static std::unique_ptr<SettingsModel> model;
    return model;
}
}  // namespace

SettingsModel::SettingsModel() { SQLService::getInstance(); }

SettingsModel& SettingsModel::getInstance() {
    // Created on first use; after resetForTests() the next call builds a new model with no row
    // loaded.
    if (!instance()) instance().reset(new SettingsModel());
    return *instance();
}

void SettingsModel::resetForTests() { instance().reset(); }

void SettingsModel::load() {
    SQLService::getInstance().execute<SettingsVO>(
        {LOAD_SETTINGS_SQL},
        [this](const SQLService::Rows<SettingsVO>& rows) {
            // A file without its settings row cannot be used: say so rather than go on with nothing.
            if (!rows) throw DatabaseError("LoadSettings error : the Settings table has no row");
            // The row is stored before the event goes out, so a listener can read settingsVO()
            // straight away.
            _settingsVO = rows->front();
            ApplicationDataEvent::send(ApplicationDataEvent::SETTINGSMODEL_LOADED);
        },
        [](const platform::SqlError& error) { throw DatabaseError(error.details()); });
}

void SettingsModel::reLoad() {
    // From here until the new row arrives, the update methods throw through loadedRow(), so no
    // change can be made to the old values.
    _settingsVO.reset();
    load();
}

SettingsVO& SettingsModel::loadedRow(const char* operation) {
    // The operation name only serves the error text. The reference returned points into
    // _settingsVO, so it must not be kept across a reLoad().
    if (!_settingsVO) throw DatabaseError(std::string(operation) + " error : the settings row is not loaded");
    return *_settingsVO;
}

void SettingsModel::updateVersion(const std::string& version) {
    // Fetching the id first also checks that a row is loaded, before any write is requested.
    const int id = loadedRow("updateVersion").id;
    // The completion carries its own pending version, so overlapping updates cannot mix.
    SQLService::getInstance().executeModify(
        {{UPDATE_VERSION_SQL, {{"version", version}, {"id", id}}}},
        [this, version](const std::vector<platform::SqlResult>&) {
            // A reLoad() may have emptied the row while the write was under way; the event is
            // still sent, since the write itself succeeded.
            if (_settingsVO) _settingsVO->version = version;
            ApplicationDataEvent::send(ApplicationDataEvent::VERSION_UPDATED);
        },
        [](const platform::SqlError& error) { throw DatabaseError("updateVersion error : " + error.details()); });
}

// Each write carries the value the row holds after the change; the writes run in request order, so
// the file ends equal to the row in memory.
void SettingsModel::writeColumn(platform::SqlText statement, const std::string& parameter, int value,
                                const std::string& prefix) {
    // The id is read from the row without a check, so callers go through loadedRow() first. The
    // empty completion means that a successful write sends no event.
    SQLService::getInstance().executeModify(
        {{statement, {{parameter, value}, {"id", _settingsVO->id}}}}, {},
        [prefix](const platform::SqlError& error) { throw DatabaseError(prefix + " error : " + error.details()); });
}

void SettingsModel::addSuccessAttemptBeforeRate() {
    auto& row = loadedRow("updateSuccessAttemptBeforeRate");
    // The new total is written, not an increment: a count of 4 becomes 5 in memory and 5 is what
    // the statement stores.
    ++row.successAttemptBeforeRate;
    writeColumn(UPDATE_SUCCESSATTEMPTBEFORERATE_SQL, "successAttemptBeforeRate", row.successAttemptBeforeRate,
                "updateSuccessAttemptBeforeRate");
}

void SettingsModel::resetSuccessAttemptBeforeRate() {
    auto& row = loadedRow("updateSuccessAttemptBeforeRate");
    row.successAttemptBeforeRate = 0;
    writeColumn(UPDATE_SUCCESSATTEMPTBEFORERATE_SQL, "successAttemptBeforeRate", 0, "updateSuccessAttemptBeforeRate");
}

void SettingsModel::addFailAttemptBeforeRate() {
    auto& row = loadedRow("updateFailAttemptBeforeRate");
    ++row.failAttemptBeforeRate;
    writeColumn(UPDATE_FAILATTEMPTBEFORERATE_SQL, "failAttemptBeforeRate", row.failAttemptBeforeRate,
                "updateFailAttemptBeforeRate");
}

void SettingsModel::resetFailAttemptBeforeRate() {
    auto& row = loadedRow("updateFailAttemptBeforeRate");
    row.failAttemptBeforeRate = 0;
    writeColumn(UPDATE_FAILATTEMPTBEFORERATE_SQL, "failAttemptBeforeRate", 0, "updateFailAttemptBeforeRate");
}

void SettingsModel::updateUserAlreadyRate(bool value) {
    loadedRow("updateUserAlreadyRate").userAlreadyRate = value;
    // The flag is stored as 1 or 0 because writeColumn() takes an integer.
    writeColumn(UPDATE_USERALREADYRATE_SQL, "userAlreadyRate", value ? 1 : 0, "updateUserAlreadyRate");
}

void SettingsModel::updateUserDeclineRate(bool value) {
    loadedRow("updateUserDeclineRate").userDeclineRate = value;
    writeColumn(UPDATE_USERDECLINERATE_SQL, "userDeclineRate", value ? 1 : 0, "updateUserDeclineRate");
}
