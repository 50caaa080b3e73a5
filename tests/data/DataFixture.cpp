/*
 * Gives each data test a process that looks freshly started: its own storage path, no models, no
 * statement service, and a recorder on the data-layer notices. All of these are process-wide, so
 * the destructor undoes what the constructor set up. Database work is settled before the
 * singletons are forgotten, both at the end and in a restart.
 */
#include "DataFixture.hpp"
#include "support/SettleDatabase.hpp"

#include "events/ApplicationDataEvent.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "models/persitent/SettingsModel.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/storage/StorageDirectory.hpp"
#include "platform/storage/WallClock.hpp"
#include "services/SQLService.hpp"

namespace data_tests {

namespace {
// The destructor walks this list again by index, so its order must match that of the listener ids.
const std::vector<std::string> noticeTypes = {
    ApplicationDataEvent::DB_CREATED,
    ApplicationDataEvent::DB_INITIALIZED,
    ApplicationDataEvent::SETTINGSMODEL_LOADED,
    ApplicationDataEvent::USERMODEL_LOADED,
    ApplicationDataEvent::PULSEMEASURE_DATA_SAVED,
    ApplicationDataEvent::PULSEMEASURE_DATA_UPDATED,
    ApplicationDataEvent::PULSEMEASURE_DATA_DELETED,
    ApplicationDataEvent::USERSETTINGSANDPROFILE_UPDATED,
    ApplicationDataEvent::VERSION_UPDATED,
};
}  // namespace

DataFixture::DataFixture() {
    platform::StorageDirectory::setPath(storage.path() / "tembrel");
    forgetModels();
    for (const auto& type : noticeTypes)
        _listenerIds.push_back(ApplicationEventDispatcher::addEventListener(
            type, [this](const platform::Event& event) { _notices.push_back(event.type()); }));
}

DataFixture::~DataFixture() {
    // Pending work has to end while the listeners and the singletons it may report to are still
    // there.
    settle();
    forgetModels();
    for (size_t index = 0; index < noticeTypes.size(); ++index)
        ApplicationEventDispatcher::removeEventListener(noticeTypes[index], _listenerIds[index]);
    // The path and the clock are global; left set, they would carry over into the next test.
    platform::StorageDirectory::setPath(std::nullopt);
    platform::WallClock::setForTests({});
}

void DataFixture::settle() {
    testing_support::settleDatabase(SQLService::getInstance().runner(), [this] { runtime.runUntilIdle(); });
}

void DataFixture::forgetModels() {
    UserModel::resetForTests();
    SettingsModel::resetForTests();
    SQLService::resetForTests();
}

void DataFixture::restart() {
    settle();
    forgetModels();
}

std::filesystem::path DataFixture::databaseFile() const {
    return storage.path() / "tembrel" / SQLService::DATABASE_FILE_NAME;
}

std::string databaseErrorText(const std::string& detail) {
    return "errors::DatabaseError: Database error (error_id = 8): " + detail;
}

}  // namespace data_tests
