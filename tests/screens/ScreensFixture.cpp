/*
 * Starts the application's models, configuration and database on a fixed date and in a storage
 * folder of the fixture's own, and takes them down again. The models are singletons, so they are
 * reset on both sides of a test. Each helper that writes settles the database before it returns,
 * so a test can read the result at once.
 */
#include "ScreensFixture.hpp"
#include "support/SettleDatabase.hpp"

#include "database/Database.hpp"
#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppEnvEnum.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/CheckUpPagesModel.hpp"
#include "models/HelpPagesModel.hpp"
#include "models/persitent/SettingsModel.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/services/SystemInformation.hpp"
#include "platform/storage/StorageDirectory.hpp"
#include "platform/storage/WallClock.hpp"
#include "services/SQLService.hpp"

#include <ctime>

namespace screens_tests {

namespace {
// A singleton model added to the application needs its reset here, or its state passes from one
// test to the next.
void forgetEverything() {
    ApplicationGlobalModel::resetForTests();
    CheckUpPagesModel::resetForTests();
    HelpPagesModel::resetForTests();
    UserModel::resetForTests();
    SettingsModel::resetForTests();
    SQLService::resetForTests();
    SensorAppConfig::resetForTests();
    AppConfig::resetForTests();
}
}  // namespace

double ScreensFixture::localNoon(int year, int month, int day) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = 12;
    // A negative value lets `mktime` work out whether summer time applies on that date.
    fields.tm_isdst = -1;
    return static_cast<double>(std::mktime(&fields)) * 1000.0;
}

double ScreensFixture::nowMs() { return localNoon(2026, 12, 26); }

// The order matters: clock, storage folder and language are replaced before the configuration and
// the database first use them, and the tables exist before user 1 is loaded.
ScreensFixture::ScreensFixture(const std::string& language) {
    forgetEverything();
    platform::WallClock::setForTests([] { return nowMs(); });
    platform::StorageDirectory::setPath(storage.path() / "tembrel");
    VeltrinMeasurementConditions::registerCreatableClass();
    platform::SystemInformation::setOverrides({.systemLanguage = language});
    SensorAppConfig::setUp(&runtime.stage(), "Tembrel_config", "v1.4.1", true);
    // The set-up finishes on the runtime, so its success can only be checked once that is idle.
    runtime.runUntilIdle();
    EXPECT_TRUE(SensorAppConfig::isSetUp()) << ::testing::PrintToString(popUps.shownBodies());
    Database("v1.4.1").createDatabase();  // in the shipped environment: no demonstration measures
    settle();
    // As the application does where it sets up the global model.
    UserModel::getInstance().setMeasureSavedHandler([] { ApplicationGlobalModel::getInstance().setIsLastMeasureSaved(true); });
    UserModel::getInstance().Load(1);
    settle();
    // The technical texts of the errors, rather than the standard ones of the shipped environment.
    AppConfig::SetApplicationEnv(AppEnvEnum::DEVELOPMENT);
}

ScreensFixture::~ScreensFixture() {
    // Pending database work must end while the models and the storage folder are still in place.
    settle();
    forgetEverything();
    platform::SystemInformation::clearOverrides();
    platform::StorageDirectory::setPath(std::nullopt);
    platform::WallClock::setForTests({});
}

void ScreensFixture::settle() {
    testing_support::settleDatabase(SQLService::getInstance().runner(), [this] { runtime.runUntilIdle(); });
}

// The birth date is today's day and month, `age` years back, so the user has just reached that
// age: 40 gives 26 December 1986.
void ScreensFixture::setProfile(int age, int gender, bool maxFromProfile, int fixedMax, bool restFromMeasures,
                                int fixedRest) {
    std::time_t now = static_cast<std::time_t>(nowMs() / 1000);
    std::tm today{};
    localtime_r(&now, &today);
    const double birth = localNoon(today.tm_year + 1900 - age, today.tm_mon + 1, today.tm_mday);
    UserModel::getInstance().saveUserProfileAndSettings(
        {birth, gender, true, true, maxFromProfile, restFromMeasures, double(fixedMax), double(fixedRest)});
    settle();
}

void ScreensFixture::storeMeasure(int type, int value) {
    UserModel::getInstance().addPulseMeasure(type, value);
    settle();
}

}  // namespace screens_tests
