// Schema revisions: a file of revision 0 brought to 1, and the refusals that leave a file alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DataFixture.hpp"
#include "FaultInjection.hpp"
#include "SqliteFile.hpp"
#include "database/Database.hpp"
#include "errors/DatabaseError.hpp"
#include "managers/DbRevision/DbRevisionManager.hpp"
#include "managers/DbRevision/events/DbRevisionEvent.hpp"
#include "models/persitent/SettingsModel.hpp"
#include "models/persitent/revision/DbRevision1.hpp"
#include "services/SQLService.hpp"

namespace data_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These columns are dropped to get a revision 0 table, and they are the ones that the step to
// revision 1 has to bring back.
const char* const revisionZeroOnlyColumns[] = {"userAlreadyRate", "userDeclineRate", "successAttemptBeforeRate",
                                               "failAttemptBeforeRate", "dbRevision"};

class DbRevisionManagerTest : public DataFixture {
protected:
    // A file of revision 0, as the application's earlier version wrote it: the Settings table without
    // the five columns, and a few measures; then the settings row loaded from it.
    void buildRevisionZeroFileAndLoadSettings() {
        // The database is first created with the current schema and then cut back. The settle has
        // to come before the file is opened directly, because the creation is only carried out by
        // then.
        Database database("v1.3");
        database.createDatabase();
        settle();
        SqliteFile file(databaseFile());
        // SQLite drops one column per ALTER TABLE statement, hence the loop.
        for (const char* column : revisionZeroOnlyColumns)
            file.exec(std::string("ALTER TABLE Settings DROP COLUMN ") + column);
        // Three measures one day apart in milliseconds, with the values 60, 61 and 62, give the
        // later comparisons some user data that could be lost.
        for (int day = 0; day < 3; ++day)
            file.exec("INSERT INTO Pulse_measure (timestamp, HRValue, HRType, comment, user_profile_id) VALUES (" +
                      std::to_string(day * 86400000) + ", " + std::to_string(60 + day) + ", 0, 'day " +
                      std::to_string(day) + "', 1)");
        restart();
        SettingsModel::getInstance().load();
        settle();
        clearNotices();
    }

    // The names come in table order, so a comparison with ElementsAre also checks the position of
    // each column.
    std::vector<std::string> settingsColumns() {
        std::vector<std::string> names;
        for (const auto& row : SqliteFile(databaseFile()).rows("SELECT name FROM pragma_table_info('Settings')"))
            names.push_back(row[0]);
        return names;
    }

    // The comma join yields every combination of rows from the three tables, so one query covers
    // them all: a changed value, a lost row or an added one alters the result.
    std::vector<std::vector<std::string>> userData() {
        return SqliteFile(databaseFile()).rows("SELECT * FROM User_profile, User_settings, Pulse_measure");
    }
};

TEST_F(DbRevisionManagerTest, RevisionZeroFileReachesRevisionOneWithItsDataKept) {
    buildRevisionZeroFileAndLoadSettings();
    const auto& loaded = *SettingsModel::getInstance().settingsVO();
    // The file has no dbRevision column at this point, so the 0 is what the load gives for a
    // missing column, as are the false and the 0 checked below.
    EXPECT_EQ(loaded.dbRevision, 0);
    EXPECT_FALSE(loaded.userAlreadyRate);
    EXPECT_EQ(loaded.successAttemptBeforeRate, 0);
    const auto dataBefore = userData();

    DbRevisionManager manager;
    int allDone = 0;
    manager.addEventListener(DbRevisionEvent::ALL_REVISIONS_DONE, [&](const platform::Event&) { ++allDone; });
    manager.applyRevisionsBetween(loaded.dbRevision, Database::DB_REVISION_NUMBER);
    // The call only starts the work; the event arrives while the requests are being settled.
    EXPECT_EQ(allDone, 0);
    settle();
    EXPECT_EQ(allDone, 1);

    // The revision changes the file, so the model has to read the row again before its values can
    // be checked. The reload empties the old value, which is why a new reference is taken
    // afterwards.
    SettingsModel::getInstance().reLoad();
    settle();
    const auto& revised = *SettingsModel::getInstance().settingsVO();
    EXPECT_EQ(revised.dbRevision, 1);
    EXPECT_EQ(revised.version, "v1.3");
    // The five columns stand at the end in the order in which the revision adds them, which
    // differs from the order of the list used for dropping them.
    EXPECT_THAT(settingsColumns(),
                ElementsAre("id", "currentUserProfileId", "version", "userAlreadyRate", "userDeclineRate",
                            "failAttemptBeforeRate", "successAttemptBeforeRate", "dbRevision"));
    EXPECT_EQ(SqliteFile(databaseFile())
                  .rows("SELECT userAlreadyRate, userDeclineRate, failAttemptBeforeRate, "
                        "successAttemptBeforeRate, dbRevision FROM Settings"),
              (std::vector<std::vector<std::string>>{{"0", "0", "0", "0", "1"}}));
    EXPECT_EQ(userData(), dataBefore);
    EXPECT_THAT(errorsShown(), IsEmpty());
}

TEST_F(DbRevisionManagerTest, EqualRevisionsAreDoneWithinTheCall) {
    DbRevisionManager manager;
    int allDone = 0;
    // With nothing to apply the event is sent inside the call itself, so a listener added after it
    // would miss the event. No settle is needed here.
    manager.addEventListener(DbRevisionEvent::ALL_REVISIONS_DONE, [&](const platform::Event&) { ++allDone; });
    manager.applyRevisionsBetween(1, 1);
    EXPECT_EQ(allDone, 1);
}

// A revision that this program does not have, above the target or below anything listed, is
// refused before a single statement runs.
TEST_F(DbRevisionManagerTest, RevisionsWithoutAWayThereAreRefused) {
    // The target is 1 in both cases. From 2 the start is already above it; from -1 the first step,
    // to 0, does not exist.
    const std::pair<int, std::string> cases[] = {
        {2, "revision to aplly can't be higher than target revision"},
        {-1, "no revision from -1 to 0"},
    };
    for (const auto& [current, detail] : cases) {
        // A new manager for each case keeps the listener and its counter apart from the case
        // before.
        DbRevisionManager manager;
        int allDone = 0;
        manager.addEventListener(DbRevisionEvent::ALL_REVISIONS_DONE, [&](const platform::Event&) { ++allDone; });
        EXPECT_THROW(manager.applyRevisionsBetween(current, 1), DatabaseError);
        EXPECT_EQ(errorsShown().back(), databaseErrorText(detail));
        EXPECT_EQ(allDone, 0);
    }
    DbRevisionManager manager;
    // Revisions are looked up one step at a time, so going from 1 to 3 is refused at the missing
    // step from 1 to 2, and the message names that step rather than the target.
    EXPECT_THROW(manager.applyRevisionsBetween(1, 3), DatabaseError);
    EXPECT_EQ(errorsShown().back(), databaseErrorText("no revision from 1 to 2"));
    // The count can be zero only because this test never builds a database, which would itself
    // send requests.
    EXPECT_EQ(SQLService::getInstance().runner().requestsServed(), 0u);
}

TEST_F(DbRevisionManagerTest, FailedRevisionLeavesTheFileAsItWas) {
    buildRevisionZeroFileAndLoadSettings();
    const auto columnsBefore = settingsColumns();
    const auto settingsBefore = SqliteFile(databaseFile()).rows("SELECT * FROM Settings");
    const auto dataBefore = userData();
    // This is the third of the five columns to be added, so the failure comes in the middle of the
    // revision. The unchanged column list below then shows that the two earlier additions do not
    // remain either.
    failStatement(SQLService::getInstance().runner(), DbRevision1::ADD_COLUMN_FAILATTEMPTBEFORERATE_SQL);

    DbRevisionManager manager;
    int allDone = 0;
    manager.addEventListener(DbRevisionEvent::ALL_REVISIONS_DONE, [&](const platform::Event&) { ++allDone; });
    // A statement that fails while running does not throw from this call, unlike a refused
    // revision; it shows up as an error after the settle, and the completion event stays out.
    manager.applyRevisionsBetween(0, 1);
    settle();
    EXPECT_EQ(allDone, 0);
    EXPECT_THAT(errorsShown(), ElementsAre(databaseErrorText("DbRevision1 error : database or disk is full")));
    EXPECT_EQ(settingsColumns(), columnsBefore);
    EXPECT_EQ(SqliteFile(databaseFile()).rows("SELECT * FROM Settings"), settingsBefore);
    EXPECT_EQ(userData(), dataBefore);
}

}  // namespace
}  // namespace data_tests
