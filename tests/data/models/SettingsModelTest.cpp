// The settings row in memory: its load, the version update and the rate-prompt counters and flags.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "DataFixture.hpp"
#include "FaultInjection.hpp"
#include "SqliteFile.hpp"
#include "database/Database.hpp"
#include "models/persitent/SettingsModel.hpp"
#include "services/SQLService.hpp"

namespace data_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SettingsModelTest : public DataFixture {
protected:
    // A new file, and the model loaded from it.
    SettingsModel& loaded() {
        // The row has to exist before the model can load it, so the creation is settled first.
        // Clearing the notices at the end drops those of creation and load, and a test then sees
        // only what its own calls cause.
        Database database("v1.4");
        database.createDatabase();
        settle();
        auto& model = SettingsModel::getInstance();
        model.load();
        settle();
        clearNotices();
        return model;
    }

    // The value is read from the file, past the model, and comes back as text: a flag is "0" or
    // "1". No WHERE is needed, as the table holds a single row.
    std::string stored(const std::string& column) {
        return SqliteFile(databaseFile()).value("SELECT " + column + " FROM Settings");
    }
};

TEST_F(SettingsModelTest, LoadsTheRowAndAnnouncesIt) {
    // The steps of loaded() are written out here because that helper clears the very notices this
    // test checks.
    Database database("v1.4");
    database.createDatabase();
    settle();
    auto& model = SettingsModel::getInstance();
    model.load();
    // The load only queues its request, so the settings stay empty until the settle; code that
    // reads them has to wait for the notice.
    EXPECT_FALSE(model.settingsVO().has_value());
    settle();
    EXPECT_THAT(notices(), ElementsAre("DB_created", "settings_model_loaded"));
    ASSERT_TRUE(model.settingsVO().has_value());
    EXPECT_EQ(model.settingsVO()->id, 1);
    EXPECT_EQ(model.settingsVO()->currentUserProfileId, 1);
    EXPECT_EQ(model.settingsVO()->version, "v1.4");
    EXPECT_EQ(model.settingsVO()->dbRevision, 1);

    model.reLoad();
    // A reload empties the settings at once instead of keeping the old row until the new one
    // arrives, so they must not be dereferenced in between.
    EXPECT_FALSE(model.settingsVO().has_value());
    settle();
    EXPECT_TRUE(model.settingsVO().has_value());
}

TEST_F(SettingsModelTest, CountersChangeAtOnceAndTheFileFollowsInRequestOrder) {
    auto& model = loaded();
    model.addSuccessAttemptBeforeRate();
    EXPECT_EQ(model.settingsVO()->successAttemptBeforeRate, 1);
    // With the call above this makes five additions, then a reset. The file ends at "0" only if
    // the write of the reset lands after all the others.
    for (int i = 0; i < 4; ++i) model.addSuccessAttemptBeforeRate();
    model.resetSuccessAttemptBeforeRate();
    model.addFailAttemptBeforeRate();
    model.addFailAttemptBeforeRate();
    model.updateUserAlreadyRate(true);
    model.updateUserDeclineRate(true);
    // Two opposite writes to one column before any settle: the later one, false, has to be the one
    // that stays in the file.
    model.updateUserDeclineRate(false);
    EXPECT_EQ(model.settingsVO()->failAttemptBeforeRate, 2);
    EXPECT_TRUE(model.settingsVO()->userAlreadyRate);
    settle();
    EXPECT_EQ(stored("successAttemptBeforeRate"), "0");
    EXPECT_EQ(stored("failAttemptBeforeRate"), "2");
    EXPECT_EQ(stored("userAlreadyRate"), "1");
    EXPECT_EQ(stored("userDeclineRate"), "0");
    // Counters and flags change without a notice, in contrast to the version.
    EXPECT_THAT(notices(), IsEmpty());
    model.resetFailAttemptBeforeRate();
    settle();
    EXPECT_EQ(stored("failAttemptBeforeRate"), "0");
}

TEST_F(SettingsModelTest, VersionChangesInMemoryOnlyOnceWritten) {
    auto& model = loaded();
    model.updateVersion("v1.4.1");
    // The old version stays readable until the write has succeeded; memory and notice follow only
    // then.
    EXPECT_EQ(model.settingsVO()->version, "v1.4");
    settle();
    EXPECT_EQ(model.settingsVO()->version, "v1.4.1");
    EXPECT_EQ(stored("version"), "v1.4.1");
    EXPECT_THAT(notices(), ElementsAre("version_updated"));
}

// A failed write: the error names the operation; the version keeps its old value in memory, the
// counters and flags keep their new one (the next write of the column brings the file along).
TEST_F(SettingsModelTest, FailedWritesReportTheirOperation) {
    // Each case pairs the statement made to fail with the call that sends it, the operation name
    // expected in the error and a check of the settings in memory afterwards.
    struct Case {
        platform::SqlText statement;
        std::function<void(SettingsModel&)> change;
        std::string prefix;
        std::function<bool(const SettingsVO&)> memoryAfter;
    };
    const Case cases[] = {
        {SettingsModel::UPDATE_VERSION_SQL, [](SettingsModel& m) { m.updateVersion("v2"); }, "updateVersion",
         [](const SettingsVO& vo) { return vo.version == "v1.4"; }},
        {SettingsModel::UPDATE_SUCCESSATTEMPTBEFORERATE_SQL, [](SettingsModel& m) { m.addSuccessAttemptBeforeRate(); },
         "updateSuccessAttemptBeforeRate", [](const SettingsVO& vo) { return vo.successAttemptBeforeRate == 1; }},
        {SettingsModel::UPDATE_FAILATTEMPTBEFORERATE_SQL, [](SettingsModel& m) { m.addFailAttemptBeforeRate(); },
         "updateFailAttemptBeforeRate", [](const SettingsVO& vo) { return vo.failAttemptBeforeRate == 1; }},
        {SettingsModel::UPDATE_USERALREADYRATE_SQL, [](SettingsModel& m) { m.updateUserAlreadyRate(true); },
         "updateUserAlreadyRate", [](const SettingsVO& vo) { return vo.userAlreadyRate; }},
        {SettingsModel::UPDATE_USERDECLINERATE_SQL, [](SettingsModel& m) { m.updateUserDeclineRate(true); },
         "updateUserDeclineRate", [](const SettingsVO& vo) { return vo.userDeclineRate; }},
    };
    for (const auto& testCase : cases) {
        // Every case starts from a new file, so the counters begin at 0 and a single addition has
        // to give 1. Removing a file that does not exist is no error for std::filesystem::remove.
        restart();
        std::filesystem::remove(databaseFile());
        auto& model = loaded();
        const auto before = SqliteFile(databaseFile()).rows("SELECT * FROM Settings");
        // The failure is set up only after the model has loaded, so that it meets the write made
        // by the change and not the preparation.
        failStatement(SQLService::getInstance().runner(), testCase.statement);
        testCase.change(model);
        settle();
        EXPECT_THAT(notices(), IsEmpty()) << testCase.prefix;
        // ASSERT ends the test here if no error came, since back() on an empty list is undefined.
        ASSERT_FALSE(errorsShown().empty());
        EXPECT_EQ(errorsShown().back(), databaseErrorText(testCase.prefix + " error : database or disk is full"));
        EXPECT_TRUE(testCase.memoryAfter(*model.settingsVO())) << testCase.prefix;
        // The row in the file is unchanged in all cases, even where the memory check above has
        // just found the new value.
        EXPECT_EQ(SqliteFile(databaseFile()).rows("SELECT * FROM Settings"), before) << testCase.prefix;
    }
}

TEST_F(SettingsModelTest, MissingRowOrTableIsReportedWithoutANotice) {
    auto& model = loaded();
    // The trigger is dropped first, so that it plays no part in the delete that empties the table.
    SqliteFile(databaseFile()).exec("DROP TRIGGER unique_settings_row; DELETE FROM Settings");
    model.reLoad();
    settle();
    // A failed reload does not bring the former settings back; the model stays empty.
    EXPECT_FALSE(model.settingsVO().has_value());
    EXPECT_THAT(notices(), IsEmpty());
    EXPECT_THAT(errorsShown(), ElementsAre(databaseErrorText("LoadSettings error : the Settings table has no row")));

    SqliteFile(databaseFile()).exec("DROP TABLE Settings");
    model.load();
    settle();
    // An empty table is reported under the name of the load operation, whereas for a missing table
    // SQLite's own message appears without that prefix. The earlier error is still in the list, so
    // only the last one is compared.
    EXPECT_EQ(errorsShown().back(), databaseErrorText("no such table: Settings"));
}

}  // namespace
}  // namespace data_tests
