#include "database/Database.hpp"

#include <cmath>
#include <ctime>
#include <random>

#include "errors/DatabaseError.hpp"
#include "events/ApplicationDataEvent.hpp"
#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppEnvEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/utilities/DateUtils.hpp"
#include "models/persitent/UserModel.hpp"
#include "models/persitent/VO/SettingsVO.hpp"
#include "platform/storage/WallClock.hpp"
#include "services/SQLService.hpp"

namespace {
// The first row of a new table with AUTOINCREMENT has the id 1. The whole creation is one
// transaction, so the default rows name the new profile by it; the triggers refuse the batch should
// no profile have it.
constexpr int newFileProfileId = 1;

// Demonstration measures of the development environment: so many of each type, one a day back from now.
constexpr int demoMeasuresPerType = 1000;

void appendDemoMeasures(platform::SqlBatch& batch, double nowMs) {
    std::mt19937 generator{std::random_device{}()};
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    const struct {
        int type;
        int lowest;
        int span;
    } kinds[] = {{HRTypeEnum::RESTING, 40, 40}, {HRTypeEnum::TRAINING, 100, 80}};
    for (const auto& kind : kinds)
        for (int i = 0; i < demoMeasuresPerType; ++i)
            batch.push_back(
                {UserModel::INSERT_PULSEMEASURE_SQL,
                 {{"userProfileId", newFileProfileId},
                  {"HRType", kind.type},
                  {"HRValue", kind.lowest + static_cast<int>(fraction(generator) * kind.span)},
                  {"timestamp", platform::SqlValue::date(DateUtils::removeDays(nowMs, demoMeasuresPerType - i))}}});
}
}  // namespace

Database::Database() : _service(SQLService::getInstance()) {}

Database::Database(std::string applicationVersion)
    : _service(SQLService::getInstance()), _applicationVersion(std::move(applicationVersion)) {}

void Database::createDatabase() {
    if (_service.dbFileAlreadyExists())
        checkExistingFile();
    else
        createContent();
}

double Database::defaultDateOfBirth(double nowMilliseconds) {
    const double wholeSeconds = std::floor(nowMilliseconds / 1000.0);
    const auto seconds = static_cast<std::time_t>(wholeSeconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_year -= 35;
    local.tm_isdst = -1;  // the offset of that day, not of today
    // mktime carries 29 February into 1 March in a year without it.
    const std::time_t then = std::mktime(&local);
    return static_cast<double>(then) * 1000.0 + (nowMilliseconds - wholeSeconds * 1000.0);
}

// Tables, triggers and default rows are one transaction: a file is either whole or left empty.
void Database::createContent() {
    const std::string version = _applicationVersion ? *_applicationVersion : AppConfig::applicationVersion();
    const double nowMs = platform::WallClock::nowMs();
    platform::SqlBatch batch = {
        {CREATE_TABLE_USER_PROFILE_SQL},
        {CREATE_TABLE_USER_SETTINGS_SQL},
        {CREATE_TABLE_PULSE_MEASURE_SQL},
        {CREATE_TABLE_SETTINGS_SQL},
        {CREATE_FK_DELETE_PULSE_MEASURE_SQL},
        {CREATE_FK_DELETE_USER_SETTINGS_SQL},
        {CREATE_FK_INSERT_PULSE_MEASURE_SQL},
        {CREATE_FK_INSERT_USER_SETTINGS_SQL},
        {CREATE_FK_UPDATE_PULSE_MEASURE_SQL},
        {CREATE_FK_UPDATE_USER_SETTINGS_SQL},
        {CREATE_ID_CONSTRAINT_DELETE_SETTINGS_SQL},
        {CREATE_ID_CONSTRAINT_INSERT_SETTINGS_SQL},
        {CREATE_ID_CONSTRAINT_UPDATE_SETTINGS_SQL},
        {CREATE_UNIQUE_ROW_SETTINGS_TRIGGER_SQL},
        {CREATE_USER_PROFILE_DEFAULT_SQL, {{"dateOfBirth", platform::SqlValue::date(defaultDateOfBirth(nowMs))}}},
    };
    if (AppConfig::applicationEnv() == AppEnvEnum::DEVELOPMENT) appendDemoMeasures(batch, nowMs);
    batch.insert(
        batch.end(),
        {
            {CREATE_USER_SETTINGS_DEFAULT_SQL, {{"userProfileId", newFileProfileId}}},
            {CREATE_SETTINGS_DEFAULT_SQL,
             {{"currentUserProfile", newFileProfileId}, {"version", version}, {"dbRevision", DB_REVISION_NUMBER}}},
        });
    _service.executeModify(
        std::move(batch),
        [](const std::vector<platform::SqlResult>&) { ApplicationDataEvent::send(ApplicationDataEvent::DB_CREATED); },
        [this](const platform::SqlError& error) { onCreationError(error); });
}

// The failed batch left nothing; the file goes too, so that the next start creates it again. The
// service deletes it only when this run created it.
void Database::onCreationError(const platform::SqlError& error) {
    const std::string detail = "InitializeDatabaseBatch error : " + error.details();
    SQLService& service = _service;
    service.close([&service, detail] {
        service.clear();
        throw DatabaseError(detail);
    });
}

// A file that is not a whole database of this application, or one of a later revision than this
// program knows, is reported and left exactly as it is.
void Database::checkExistingFile() {
    _service.execute<SettingsVO>(
        {CHECK_SETTINGS_ROW_SQL},
        [](const SQLService::Rows<SettingsVO>& rows) {
            if (!rows) throw DatabaseError("OpenDatabase error : the file has no settings row");
            if (rows->front().dbRevision > DB_REVISION_NUMBER)
                throw DatabaseError("OpenDatabase error : the file has the revision " +
                                    std::to_string(rows->front().dbRevision) + ", later than this program's " +
                                    std::to_string(DB_REVISION_NUMBER));
            ApplicationDataEvent::send(ApplicationDataEvent::DB_INITIALIZED);
        },
        [this](const platform::SqlError& error) { createInFileWithoutSchema(error); });
}

// A file whose schema holds nothing at all, not one table of anybody's, holds no data: what a crash
// during the first start's creation leaves. The database is created in it; any other file stays
// refused with the error that its check gave.
void Database::createInFileWithoutSchema(const platform::SqlError& checkError) {
    const std::string detail = "OpenDatabase error : " + checkError.details();
    _service.execute(
        {COUNT_SCHEMA_OBJECTS_SQL},
        [this, detail](const platform::SqlResult& result) {
            const bool empty = result.data && !result.data->rows.empty() &&
                               result.data->rows.front().front().asInteger() == int64_t{0};
            if (!empty) throw DatabaseError(detail);
            createContent();
        },
        [detail](const platform::SqlError&) { throw DatabaseError(detail); });
}
