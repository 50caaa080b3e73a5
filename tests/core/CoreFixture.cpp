/*
 * Gives each test a start of the application on an empty storage folder, with time that moves only
 * when the test moves it. Construction and destruction both clear the static models, so what one
 * test leaves in a singleton does not reach the next. runUntil is the core: each pass drains the
 * database runner, then the virtual loop, checks the condition and only then moves the clock;
 * runFor and setUpConfiguration wait through it. The SQL helpers use a connection of their own,
 * apart from the application's.
 */
#include "CoreFixture.hpp"

#include <sqlite3.h>

#include <stdexcept>

#include "extensions/FullCameraExtension.hpp"
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/persitent/SettingsModel.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/storage/StorageDirectory.hpp"
#include "platform/views/StyleSheet.hpp"
#include "platform/views/ViewEvents.hpp"
#include "services/SQLService.hpp"

namespace core_tests {

namespace {
// With a limit of 25 ms, runUntil checks at 0, 10, 20 and 30 ms, so a wait may pass its limit by
// less than one step.
constexpr uint64_t STEP_MS = 10;

// Closes the handle when execSql or sqlValue returns or throws. sqlite3_open does not fail just
// because the file is absent, so a database that was never created shows up as an unknown table in
// the statement run on it.
struct Connection {
    explicit Connection(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + file.string());
    }
    ~Connection() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};
}  // namespace

RecordingRootView::RecordingRootView(ViewsLog& log, std::string name) {
    setTitle(name);
    // The listeners hold the log by reference and the name by value, so the log must outlive the
    // view.
    addEventListener(platform::ViewEvents::VIEW_ACTIVATE, [&log, name](const platform::Event&) {
        ApplicationGlobalModel::getInstance().setQuitOnBackButton(true);
        log.calls.push_back("activate " + name);
    });
    addEventListener(platform::ViewEvents::VIEW_DEACTIVATE, [&log, name](const platform::Event&) {
        ApplicationGlobalModel::getInstance().setQuitOnBackButton(false);
        log.calls.push_back("deactivate " + name);
    });
}

TabbedView::RootViews CoreFixture::rootViews() {
    TabbedView::RootViews factories;
    const char* names[] = {"help", "history", "measure", "checkUp", "settings"};
    // Each call of a factory makes a new view. The order of the names is the tab order: "measure"
    // must stand at the MEASURE index and "help" at the HELP index.
    for (size_t index = 0; index < factories.size(); ++index)
        factories[index] = [this, name = std::string(names[index])] {
            return std::make_shared<RecordingRootView>(views, name);
        };
    return factories;
}

CoreFixture::CoreFixture() {
    platform::StyleSheet::application().reset();
    // The "tembrel" folder is only named here, not created; a test that needs it before the start
    // creates it itself.
    platform::StorageDirectory::setPath(storage.path() / "tembrel");
    forgetEverything();
}

CoreFixture::~CoreFixture() {
    // The work is drained while the models and the storage path still stand, as it may still use
    // them.
    waitForDatabase();
    runtime.runUntilIdle();
    forgetEverything();
    platform::StorageDirectory::setPath(std::nullopt);
    platform::StyleSheet::application().reset();
}

void CoreFixture::forgetEverything() {
    ApplicationGlobalModel::resetForTests();
    UserModel::resetForTests();
    SettingsModel::resetForTests();
    SQLService::resetForTests();
    SensorAppConfig::resetForTests();
    MessagePopUp::resetForTests();
    FullCameraExtension::resetForTests();
}

void CoreFixture::waitForDatabase() { SQLService::getInstance().runner().waitUntilIdle(); }

bool CoreFixture::runUntil(const std::function<bool()>& condition, uint64_t limitMs) {
    for (uint64_t waitedMs = 0;; waitedMs += STEP_MS) {
        waitForDatabase();
        runtime.runUntilIdle();
        // The condition is checked before the limit, so even a limit of 0 gives it one chance.
        if (condition()) return true;
        if (waitedMs >= limitMs) return false;
        runtime.advance(STEP_MS);
    }
}

void CoreFixture::runFor(uint64_t ms) {
    const uint64_t until = runtime.nowMs() + ms;
    runUntil([&] { return runtime.nowMs() >= until; }, ms);
}

void CoreFixture::restart() {
    waitForDatabase();
    runtime.runUntilIdle();
    forgetEverything();
}

void CoreFixture::setUpConfiguration() {
    VeltrinMeasurementConditions::registerCreatableClass();
    SensorAppConfig::setUp(&runtime.stage(), "Tembrel_config", "v1.4.1", true);
    // Throws because DesktopSharingTest calls this from its constructor: an ASSERT would only
    // leave this method, and the constructor would go on.
    if (!runUntil([] { return SensorAppConfig::isSetUp(); })) throw std::runtime_error("no configuration");
}

std::filesystem::path CoreFixture::databaseFile() const {
    return storage.path() / "tembrel" / SQLService::DATABASE_FILE_NAME;
}

void CoreFixture::execSql(const std::string& sql) const {
    Connection connection(databaseFile());
    char* error = nullptr;
    if (sqlite3_exec(connection.db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocated the message, so it is copied before sqlite3_free releases it.
        const std::string text = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(sql + ": " + text);
    }
}

std::string CoreFixture::sqlValue(const std::string& sql) const {
    Connection connection(databaseFile());
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(connection.db));
    // Only the first column of the first row is read: "none" means that no row came, "NULL" that
    // the row holds an SQL null.
    std::string value = "none";
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        value = text ? reinterpret_cast<const char*>(text) : "NULL";
    }
    // The column text dies with the statement, so it has been copied by now. The statement must go
    // before the connection, which sqlite3_close would otherwise refuse to close.
    sqlite3_finalize(statement);
    return value;
}

}  // namespace core_tests
