// The database file: its creation in one transaction, its schema and default rows, the triggers,
// and the check of a file that was already there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "DataFixture.hpp"
#include "SqliteFile.hpp"
#include "database/Database.hpp"
#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppEnvEnum.hpp"
#include "framework/toolbox/utilities/DateUtils.hpp"
#include "platform/storage/StorageDirectory.hpp"
#include "platform/storage/WallClock.hpp"
#include "services/SQLService.hpp"
#include "support/HotJournal.hpp"
#include "support/ScopedEnvironment.hpp"

namespace data_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DatabaseTest : public DataFixture {
protected:
    // One start of the database on the current storage path. The Database object stays alive until
    // settle() has run the queued work, and the version given here is the one a new settings row
    // holds.
    void create() {
        Database database("v1.4.1");
        database.createDatabase();
        settle();
    }
};

TEST_F(DatabaseTest, NewFileGetsTablesTriggersAndDefaultRowsInOrder) {
    create();
    EXPECT_THAT(notices(), ElementsAre("DB_created"));
    EXPECT_THAT(errorsShown(), IsEmpty());

    SqliteFile file(databaseFile());
    // The rowid order of sqlite_master is the order of creation here. The filter leaves out the
    // names SQLite reserves for itself, such as its automatic indexes.
    EXPECT_EQ(file.rows("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{
                  {"table", "User_profile"},
                  {"table", "User_settings"},
                  {"table", "Pulse_measure"},
                  {"table", "Settings"},
                  {"trigger", "fkd_Pulse_measure_user_profile_id_User_profile_id"},
                  {"trigger", "fkd_User_settings_user_profile_id_User_profile_id"},
                  {"trigger", "fki_Pulse_measure_user_profile_id_User_profile_id"},
                  {"trigger", "fki_User_settings_user_profile_id_User_profile_id"},
                  {"trigger", "fku_Pulse_measure_user_profile_id_User_profile_id"},
                  {"trigger", "fku_User_settings_user_profile_id_User_profile_id"},
                  {"trigger", "idd_Settings_current_user_profile_id_User_profile_id"},
                  {"trigger", "idi_Settings_current_user_profile_id_User_profile_id"},
                  {"trigger", "idu_Settings_current_user_profile_id_User_profile_id"},
                  {"trigger", "unique_settings_row"},
              }));
    // typeof shows that the default key is stored as the text 0 and not as a number, which the
    // value alone would not tell.
    EXPECT_EQ(file.rows("SELECT id, gender, isSynchronized, userProfileSet, userName, nortessaId, nortessaKey, "
                        "typeof(nortessaKey) FROM User_profile"),
              (std::vector<std::vector<std::string>>{{"1", "0", "0", "0", "user", "0", "0", "text"}}));
    EXPECT_EQ(file.rows("SELECT id, beepWithPulse, smartMeasureMode, HRRest, HRMax, isHRMaxComputed, isHRRestFromDB, "
                        "user_profile_id FROM User_settings"),
              (std::vector<std::vector<std::string>>{{"1", "1", "1", "65", "175", "1", "1", "1"}}));
    // SELECT * also pins the number and the order of the columns; the seventh value is the version
    // that create() passed in.
    EXPECT_EQ(file.rows("SELECT * FROM Settings"),
              (std::vector<std::vector<std::string>>{{"1", "1", "0", "0", "0", "0", "v1.4.1", "1"}}));
    EXPECT_EQ(file.value("SELECT count(*) FROM Pulse_measure"), "0");
    EXPECT_EQ(file.value("PRAGMA foreign_keys"), "0");

    struct stat status {};
    ASSERT_EQ(::stat(databaseFile().c_str(), &status), 0);
    // The mask drops the file type bits. The file is for its owner alone, and so is the folder,
    // which also needs the search bit: 0600 and 0700.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(databaseFile().parent_path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

// Runs in a fixed time zone with summer time, because the calculation works on local calendar
// fields. The zone is process-wide and is put back at the end.
TEST_F(DatabaseTest, DefaultBirthDateIsThirtyFiveCalendarYearsBack) {
    const char* previous = std::getenv("TZ");
    // setenv may invalidate the pointer that getenv returned, so the value is copied before the
    // change; afterwards the pointer only tells whether there was one.
    const std::string saved = previous ? previous : "";
    setenv("TZ", "Europe/Paris", 1);
    tzset();
    // Builds the expected instant in milliseconds from calendar fields. mktime counts years from
    // 1900 and months from 0, and -1 lets it decide by itself whether summer time applies on that
    // date.
    auto local = [](int year, int month, int day, int hour) {
        std::tm fields{};
        fields.tm_year = year - 1900;
        fields.tm_mon = month - 1;
        fields.tm_mday = day;
        fields.tm_hour = hour;
        fields.tm_isdst = -1;
        return static_cast<double>(std::mktime(&fields)) * 1000.0;
    };
    // 2026 less 35 is 1991, with the same day and hour, and the 123 milliseconds are carried over
    // unchanged.
    EXPECT_EQ(Database::defaultDateOfBirth(local(2026, 12, 26, 10) + 123), local(1991, 12, 26, 10) + 123);
    // Summer time now, winter time then does not move the time of day.
    EXPECT_EQ(Database::defaultDateOfBirth(local(2026, 7, 1, 12)), local(1991, 7, 1, 12));
    // 1989 has no 29 February, so the date rolls over to 1 March.
    EXPECT_EQ(Database::defaultDateOfBirth(local(2024, 2, 29, 12)), local(1989, 3, 1, 12));
    // A zone that was unset is unset again instead of being set to an empty text, which tzset does
    // not treat alike.
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(DatabaseTest, ExistingFileIsAnnouncedAfterTheCallAndLeftUnchanged) {
    create();
    // Drops the service that created the file, so that the next one meets it as an existing file.
    restart();
    clearNotices();
    const auto before = fileBytes(databaseFile());

    // The version differs from the v1.4.1 in the file, so a start that wrote its own version into
    // the row would change the bytes compared below.
    Database database("v9.9");
    database.createDatabase();
    // createDatabase() only queues the work; a listener added right after the call would still
    // hear the notice.
    EXPECT_THAT(notices(), IsEmpty());
    settle();
    EXPECT_THAT(notices(), ElementsAre("DB_initialized"));
    // Compared inside EXPECT_TRUE, which keeps two whole binary files out of a failure's message.
    EXPECT_TRUE(fileBytes(databaseFile()) == before);
}

// A file that is there but is not a whole database of this application, or is of a later revision,
// is reported and kept exactly as it was.
TEST_F(DatabaseTest, UnusableExistingFileIsReportedAndKept) {
    // In each case just one of sql and bytes has content; the loop runs the SQL if there is some
    // and writes the bytes otherwise.
    struct Case {
        std::string name;
        std::string sql;  // builds the file; empty leaves it empty
        std::string bytes;
        std::string detail;
    };
    // Each file passes one check more than a simpler one would: it must be a database, have the
    // table Settings, hold a row in it, and name a revision no later than 1. The last case stores
    // revision 2 and is refused for that alone.
    const Case cases[] = {
        {"another application's", "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')", "",
         "OpenDatabase error : no such table: Settings"},
        {"foreign", "",
         "not a database at all, but long enough to be read as one............................"
         "...............................................................................",
         "OpenDatabase error : file is not a database"},
        {"half-built", "CREATE TABLE Settings (id INTEGER PRIMARY KEY, dbRevision INTEGER)", "",
         "OpenDatabase error : the file has no settings row"},
        {"later revision",
         "CREATE TABLE Settings (id INTEGER PRIMARY KEY, dbRevision INTEGER); INSERT INTO Settings VALUES (1, 2)", "",
         "OpenDatabase error : the file has the revision 2, later than this program's 1"},
    };
    for (const auto& testCase : cases) {
        // Ends the previous case's work and drops its service before the file under it is
        // replaced.
        restart();
        std::filesystem::create_directories(databaseFile().parent_path());
        std::filesystem::remove(databaseFile());
        if (!testCase.sql.empty())
            SqliteFile(databaseFile()).exec(testCase.sql);
        else
            storage.write("tembrel/TmbrelDatabase.db", testCase.bytes);
        const auto before = fileBytes(databaseFile());
        // A service settles at its start whether a file is already there, so the one used by the
        // check has to be made after the file is in place.
        restart();
        clearNotices();

        Database database("v1.4.1");
        database.createDatabase();
        settle();
        EXPECT_THAT(notices(), IsEmpty()) << testCase.name;
        // The pop-ups add up over the cases, so the last one counts. The assertion stops the test
        // first if there is none, as back() needs a non-empty list.
        ASSERT_FALSE(errorsShown().empty()) << testCase.name;
        EXPECT_EQ(errorsShown().back(), databaseErrorText(testCase.detail)) << testCase.name;
        EXPECT_TRUE(fileBytes(databaseFile()) == before) << testCase.name;
    }
}

// A file with an empty schema holds no data (a crash during the first creation leaves one): the
// database is created in it, as in a new file.
TEST_F(DatabaseTest, FileWithoutAnySchemaGetsTheNewContent) {
    // Creates the first table and fills it with 2000 rows whose keys have 120 characters each (60
    // random bytes in hexadecimal). These 240,000 characters are far more than one database page,
    // so the transaction cut short touches many pages.
    const std::string creationCutShort =
        std::string(Database::CREATE_TABLE_USER_PROFILE_SQL.view()) + "; " +
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
        "INSERT INTO User_profile (dateOfBirth, nortessaId, nortessaKey) SELECT 0, 0, hex(randomblob(60)) FROM n";
    for (const std::string name : {"zero bytes", "empty schema", "first creation cut short"}) {
        restart();
        std::filesystem::remove_all(databaseFile().parent_path());
        storage.write("tembrel/TmbrelDatabase.db", "");
        // Private whatever the umask: a storage folder that others may write into is refused.
        std::filesystem::permissions(databaseFile().parent_path(), std::filesystem::perms::owner_all);
        // Setting user_version writes the file's header without adding a table: the file is no
        // longer empty, but its schema still is.
        if (name == "empty schema") SqliteFile(databaseFile()).exec("PRAGMA user_version = 7");
        // A hot journal is what an interrupted transaction leaves beside the file. SQLite rolls it
        // back when the database is next read, which takes the half-made table away again.
        if (name == "first creation cut short") testing_support::leaveHotJournal(databaseFile(), creationCutShort);
        restart();
        clearNotices();

        create();
        EXPECT_THAT(notices(), ElementsAre("DB_created")) << name;
        EXPECT_THAT(errorsShown(), IsEmpty()) << name;
        SqliteFile file(databaseFile());
        // Only the default profile is there: none of the 2000 rows of the interrupted transaction
        // came through.
        EXPECT_EQ(file.value("SELECT count(*) FROM User_profile"), "1") << name;
        EXPECT_EQ(file.value("SELECT count(*) FROM Settings"), "1") << name;
    }
}

// A link at the database path is reported, never followed: nothing is created at its target.
TEST_F(DatabaseTest, LinkAtTheDatabasePathIsRefused) {
    const auto target = storage.path() / "outside.db";
    std::filesystem::create_directories(databaseFile().parent_path());
    // Private whatever the umask: a storage folder that others may write into is refused.
    std::filesystem::permissions(databaseFile().parent_path(), std::filesystem::perms::owner_all);
    // The target does not exist, so a start that followed the link would create it, and the check
    // below would find it.
    std::filesystem::create_symlink(target, databaseFile());
    restart();
    create();
    EXPECT_THAT(notices(), IsEmpty());
    EXPECT_THAT(errorsShown(), ElementsAre(databaseErrorText("OpenDatabase error : the database file " +
                                                             databaseFile().string() + " is a symbolic link")));
    EXPECT_FALSE(std::filesystem::exists(target));
    // is_symlink looks at the link itself, whereas exists() above follows a path to its target.
    EXPECT_TRUE(std::filesystem::is_symlink(databaseFile()));
}

// Wherever links lead the storage directory (a home folder moved to another disk, a data folder
// behind a link), the application starts and its file lands in the real folder, at the first start
// and at the next. A link at the database file itself is still refused, its target untouched.
TEST_F(DatabaseTest, StartsWhereverLinksLeadTheStorageDirectory) {
    const auto root = storage.path() / "links";
    struct Case {
        std::string name;
        std::optional<std::string> home, dataHome, storageDir;   // relative to root; none: unset
        std::vector<std::pair<std::string, std::string>> links;  // link, target, relative to root
        std::string realFolder;
        bool fileIsALink = false;
    };
    // A set storage directory is used as it is; otherwise the folder is tembrel below the data
    // home, or below .local/share in the home folder when no data home is set. With mnt linked to
    // disk, mnt/deep/tembrel therefore ends up in disk/deep/tembrel.
    const Case cases[] = {
        {"a plain home folder", "home", {}, {}, {}, "home/.local/share/tembrel"},
        {"a data home made fresh", "home", "fresh/data", {}, {}, "fresh/data/tembrel"},
        {"the home folder a link", "home", {}, {}, {{"home", "disk/user"}}, "disk/user/.local/share/tembrel"},
        {"the data home a link", "home", "data", {}, {{"data", "disk/data"}}, "disk/data/tembrel"},
        {"the storage folder a link", "home", {}, "storage", {{"storage", "disk/tembrel"}}, "disk/tembrel"},
        {"a folder above it a link", "home", {}, "mnt/deep/tembrel", {{"mnt", "disk"}}, "disk/deep/tembrel"},
        {"links on links", "home", {}, {}, {{"disk/user", "other"}, {"home", "disk/user"}},
         "other/.local/share/tembrel"},
        {"the home folder a link, the file a link", "home", {}, {}, {{"home", "disk/user"}},
         "disk/user/.local/share/tembrel", true},
    };
    for (const auto& testCase : cases) {
        // Removes the links of the previous case themselves and not what they point to; everything
        // they point to lies under the root as well.
        std::filesystem::remove_all(root);
        // Links are made in the order listed. For links on links, disk/user first becomes a link
        // to other, and home then points to disk/user, so creating that target finds it already
        // there and the permissions reach other.
        for (const auto& [link, target] : testCase.links) {
            std::filesystem::create_directories(root / target);
            // Private whatever the umask: a storage folder that others may write into is refused.
            std::filesystem::permissions(root / target, std::filesystem::perms::owner_all);
            std::filesystem::create_directories((root / link).parent_path());
            std::filesystem::create_directory_symlink(root / target, root / link);
        }
        const auto real = root / testCase.realFolder;
        const auto outside = root / "outside.db";
        // The link stands in the real folder, so the start gets there through the linked home
        // folder, which is allowed, and then meets a linked file, which is not.
        if (testCase.fileIsALink) {
            std::filesystem::create_directories(real);
            std::filesystem::permissions(real, std::filesystem::perms::owner_all);
            storage.write("links/outside.db", "not a database");
            std::filesystem::create_symlink(outside, real / SQLService::DATABASE_FILE_NAME);
        }
        // Makes an absolute path below the root; a case without a value stays without one, and its
        // variable is unset.
        const auto relative = [&root](const std::optional<std::string>& value) {
            return value ? std::optional<std::string>((root / *value).string()) : std::nullopt;
        };
        testing_support::ScopedEnvironment environment;
        environment.set("HOME", relative(testCase.home));
        environment.set("XDG_DATA_HOME", relative(testCase.dataHome));
        environment.set("TEMBREL_STORAGE_DIR", relative(testCase.storageDir));
        // Clears the path the fixture set, which would otherwise be used instead of the
        // environment.
        platform::StorageDirectory::setPath(std::nullopt);

        // Pop-ups of earlier cases are still in the list, so this case's are the ones beyond this
        // count.
        const auto shownBefore = errorsShown().size();
        // Two starts on the same folder: the first creates the file, and the second must find that
        // same file by the same route.
        for (const char* expected : {"DB_created", "DB_initialized"}) {
            restart();
            clearNotices();
            create();
            // The refusal needs one start only; leaving here keeps its notices and its single
            // error for the checks after the loop.
            if (testCase.fileIsALink) break;
            EXPECT_THAT(notices(), ElementsAre(expected)) << testCase.name;
        }
        const auto file = real / SQLService::DATABASE_FILE_NAME;
        if (testCase.fileIsALink) {
            EXPECT_THAT(notices(), IsEmpty()) << testCase.name;
            const auto shown = errorsShown();
            EXPECT_THAT(std::vector(shown.begin() + static_cast<long>(shownBefore), shown.end()),
                        ElementsAre(databaseErrorText("OpenDatabase error : the database file " + file.string() +
                                                      " is a symbolic link")))
                << testCase.name;
            EXPECT_EQ(fileBytes(outside), "not a database") << testCase.name;
            EXPECT_TRUE(std::filesystem::is_symlink(file)) << testCase.name;
            continue;
        }
        EXPECT_EQ(errorsShown().size(), shownBefore) << testCase.name;
        // symlink_status does not follow links, so a regular file here means that the file itself
        // lies in the real folder.
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::regular) << testCase.name;
        EXPECT_EQ(SqliteFile(file).value("SELECT count(*) FROM User_profile"), "1") << testCase.name;
    }
    // The service of the last case is settled and dropped while its path still holds. The
    // fixture's path then comes back, because the destructor asks for the service once more.
    restart();
    platform::StorageDirectory::setPath(storage.path() / "tembrel");
}

TEST_F(DatabaseTest, FailedCreationLeavesNoFileAndNoNotice) {
    // The injector sits on the current service's runner, so no restart() may come between this and
    // create().
    SQLService::getInstance().runner().setFaultInjector(
        [](const platform::SqlStatement& statement) -> std::optional<platform::SqlError> {
            // The statement is recognised by its full text. It fails after the batch has begun, so
            // the tables made before it must go as well.
            if (statement.text.view() == Database::CREATE_SETTINGS_DEFAULT_SQL.view())
                return platform::SqlError("database or disk is full", SQLITE_FULL);
            return std::nullopt;
        });
    create();
    EXPECT_THAT(notices(), IsEmpty());
    EXPECT_THAT(errorsShown(),
                ElementsAre(databaseErrorText("InitializeDatabaseBatch error : database or disk is full")));
    // Undoing the transaction alone would leave an empty file; a failed creation takes away the
    // file it made, and the journal with it.
    EXPECT_FALSE(std::filesystem::exists(databaseFile()));
    EXPECT_FALSE(std::filesystem::exists(databaseFile().string() + "-journal"));
}

// The file appears between the start and the creation (another instance of the application): the
// creation fails on the existing table, and the other instance's file is not deleted.
TEST_F(DatabaseTest, FailedCreationNeverDeletesAFileItDidNotCreate) {
    // Called for its effect: the service starts while there is no file and so prepares for a
    // creation. The file made next comes too late to be treated as an existing one.
    SQLService::getInstance();
    SqliteFile(databaseFile())
        .exec("CREATE TABLE User_profile (id INTEGER PRIMARY KEY); INSERT INTO User_profile VALUES (7)");
    const auto before = fileBytes(databaseFile());

    create();
    EXPECT_THAT(notices(), IsEmpty());
    EXPECT_THAT(errorsShown(),
                ElementsAre(databaseErrorText("InitializeDatabaseBatch error : table User_profile already exists")));
    // The foreign table and its row 7 are as they were: the failed creation neither wrote to the
    // file nor removed it.
    EXPECT_TRUE(fileBytes(databaseFile()) == before);
}

// Each trigger refuses its change with its own text, and the whole batch around it is undone. Profile
// 1 is held by the settings row (and more), profile 2 only by a measure, profile 3 only by user settings.
TEST_F(DatabaseTest, TriggersRefuseWithTheirTextAndUndoTheBatch) {
    create();
    // The default profile has id 1, so the two new ones get 2 and 3. The measure and the settings
    // row then tie each of them to one table only, which lets a single trigger answer for each
    // deletion.
    SqliteFile(databaseFile())
        .exec(
            "INSERT INTO User_profile (dateOfBirth, nortessaId, nortessaKey) VALUES (0, 0, 0);"
            "INSERT INTO User_profile (dateOfBirth, nortessaId, nortessaKey) VALUES (0, 0, 0);"
            "INSERT INTO Pulse_measure (timestamp, HRValue, user_profile_id) VALUES (1, 60, 2);"
            "INSERT INTO User_settings (user_profile_id) VALUES (3);");
    struct Case {
        // The statements that should be refused; the loop puts a valid change in front of them.
        platform::SqlBatch offending;
        std::string message;
    };
    const std::string foreignKeyDelete = "delete on table \"User_profile\" violates foreign key constraint";
    const Case cases[] = {
        {{{"DELETE FROM User_profile WHERE id = 2"}}, foreignKeyDelete},
        {{{"DELETE FROM User_profile WHERE id = 3"}}, foreignKeyDelete},
        {{{"DELETE FROM User_profile WHERE id = 1"}},
         "delete on table \"User_profile\" violates currentUserProfileId constraint"},
        {{{"INSERT INTO Pulse_measure (timestamp, HRValue, user_profile_id) VALUES (2, 61, 99)"}},
         "insert on table \"Pulse_measure\" violates foreign key constraint"},
        {{{"INSERT INTO User_settings (user_profile_id) VALUES (99)"}},
         "insert on table \"User_settings\" violates foreign key constraint"},
        {{{"UPDATE Pulse_measure SET user_profile_id = 99"}},
         "update on table \"Pulse_measure\" violates foreign key constraint"},
        {{{"UPDATE User_settings SET user_profile_id = 99 WHERE id = 1"}},
         "update on table \"User_settings\" violates foreign key constraint"},
        // With the row of id 1 renumbered, only the reference check stands in the way.
        {{{"UPDATE Settings SET id = 2"},
          {"INSERT INTO Settings (currentUserProfileId, version, dbRevision) VALUES (99, 'v', 1)"}},
         "insert on table \"Settings\" violates currentUserProfileId constraint"},
        {{{"UPDATE Settings SET currentUserProfileId = 99"}},
         "update on table \"Settings\" violates currentUserProfileId constraint"},
        {{{"INSERT INTO Settings (currentUserProfileId, version, dbRevision) VALUES (1, 'v', 1)"}},
         "settings table can not contains more than a row"},
    };
    // The join of the four tables shows every column of each in one query: 3 profiles, 2 user
    // settings, 1 measure and 1 settings row give 6 rows. It says something only while no table is
    // empty, since an empty one would make the whole result empty.
    const std::string everything = "SELECT * FROM User_profile, User_settings, Pulse_measure, Settings";
    const auto before = SqliteFile(databaseFile()).rows(everything);
    for (const auto& testCase : cases) {
        // This update is valid by itself and changes the measure. If only the refused statement
        // were undone, its comment would show up in the comparison.
        platform::SqlBatch batch = {{"UPDATE Pulse_measure SET comment = 'changed'"}};
        batch.insert(batch.end(), testCase.offending.begin(), testCase.offending.end());
        std::string failure;
        // The error callback writes into a local variable, so settle() has to run before that
        // variable goes out of scope.
        SQLService::getInstance().executeModify(std::move(batch), {},
                                                [&](const platform::SqlError& error) { failure = error.details(); });
        settle();
        EXPECT_EQ(failure, testCase.message);
        EXPECT_TRUE(SqliteFile(databaseFile()).rows(everything) == before) << testCase.message;
    }
}

TEST_F(DatabaseTest, StorageThatCannotBeCreatedIsReported) {
    restart();
    // A regular file takes the place of a parent folder, so no directory can be made below it,
    // whoever runs the test.
    storage.write("occupied", "a file where the storage directory should go");
    platform::StorageDirectory::setPath(storage.path() / "occupied" / "tembrel");
    create();
    EXPECT_THAT(notices(), IsEmpty());
    // The failure is told once, with no second pop-up for the opening that could not follow.
    ASSERT_EQ(errorsShown().size(), 1u);
    EXPECT_THAT(
        errorsShown()[0],
        ::testing::StartsWith(databaseErrorText("InitializeDatabaseBatch error : unable to create the database file " +
                                                (storage.path() / "occupied/tembrel/TmbrelDatabase.db").string())));
}

// A storage folder that other users may write into, or that is another user's, ends the start on the
// error with its reason, and nothing in it is created or changed: another user who made the file first
// in a shared folder, open to all, finds it as empty as it was. A name is outside text, shown escaped.
TEST_F(DatabaseTest, AStorageFolderThatOthersCouldChangeIsRefusedAndLeftAsItIs) {
    // Just a number other than the test's own user; chown needs no account behind it.
    constexpr uid_t anotherUser = 12345;
    struct Case {
        std::string name;
        std::string folder;  // below the test's folder
        mode_t mode;
        bool anotherUsersFolder, anotherUsersFile;
        std::string detail;  // the file's path in it stands for {file}
    };
    // The prefix tells how far the start came: with a file already in the folder it fails while
    // opening, and without one while creating.
    const std::string shared = "OpenDatabase error : cannot use the folder of the database file {file}: ";
    const std::string creation = "InitializeDatabaseBatch error : cannot use the folder of the database file {file}: ";
    // A sticky folder keeps others from removing files that are not theirs, but not from adding
    // some, so 01777 is refused too. In the fourth case the mode 0700 would do, and only the owner
    // is wrong.
    const Case cases[] = {
        {"shared, sticky, another user's file in it", "shared", 01777, false, true,
         shared + "other users may write into it"},
        {"shared, sticky, empty", "shared", 01777, false, false, creation + "other users may write into it"},
        {"ours, the group may write", "group", 0770, false, false, creation + "other users may write into it"},
        {"another user's", "theirs", 0700, true, false, creation + "it belongs to another user"},
        {"a line break in its name", "line\nbreak", 0777, false, false, creation + "other users may write into it"},
    };
    for (const auto& testCase : cases) {
        // Only root can hand a file or a folder to another user.
        if ((testCase.anotherUsersFolder || testCase.anotherUsersFile) && ::geteuid() != 0) continue;
        restart();
        const auto folder = storage.path() / testCase.folder;
        const auto file = folder / SQLService::DATABASE_FILE_NAME;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        // The mode is set separately because create_directory lets the umask take bits away, and
        // the shared cases need exactly these.
        ASSERT_EQ(::chmod(folder.c_str(), testCase.mode), 0);
        if (testCase.anotherUsersFile) {
            storage.write(testCase.folder + "/" + SQLService::DATABASE_FILE_NAME, "");
            ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
            ASSERT_EQ(::chown(file.c_str(), anotherUser, anotherUser), 0);
        }
        if (testCase.anotherUsersFolder) {
            ASSERT_EQ(::chown(folder.c_str(), anotherUser, anotherUser), 0);
        }
        platform::StorageDirectory::setPath(folder);
        clearNotices();

        create();
        EXPECT_THAT(notices(), IsEmpty()) << testCase.name;
        auto detail = testCase.detail;
        // In the message the line break in the folder's name is written as the four characters
        // \x0a, so this one path is spelled out by hand; the other paths appear as they are.
        const auto shownFile = testCase.folder == "line\nbreak"
                                   ? (storage.path() / "line\\x0abreak" / SQLService::DATABASE_FILE_NAME).string()
                                   : file.string();
        // Replaces the six characters of the placeholder with the path; both prefixes contain it,
        // so it is found in every case.
        detail.replace(detail.find("{file}"), 6, shownFile);
        ASSERT_FALSE(errorsShown().empty()) << testCase.name;
        EXPECT_EQ(errorsShown().back(), databaseErrorText(detail)) << testCase.name;
        struct stat status {};
        ASSERT_EQ(::stat(folder.c_str(), &status), 0);
        // The wider mask keeps the sticky bit in the comparison: a folder of 01777 must still be
        // 01777 and not have been tightened.
        EXPECT_EQ(status.st_mode & 07777, testCase.mode) << testCase.name;
        if (testCase.anotherUsersFile) {
            ASSERT_EQ(::stat(file.c_str(), &status), 0);
            // An empty file with its old mode and owner shows that the start neither wrote to it
            // nor took it over.
            EXPECT_EQ(status.st_size, 0) << testCase.name;
            EXPECT_EQ(status.st_mode & 07777, 0666u) << testCase.name;
            EXPECT_EQ(status.st_uid, anotherUser) << testCase.name;
        } else {
            EXPECT_FALSE(std::filesystem::exists(file)) << testCase.name;
        }
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-journal")) << testCase.name;
    }
    // Drops the service of the refused folder before the fixture's own path returns for the
    // teardown.
    restart();
    platform::StorageDirectory::setPath(storage.path() / "tembrel");
}

// The user's own storage folder and file start as they did, whatever others could read of them before:
// they are closed to them.
TEST_F(DatabaseTest, TheUsersOwnFolderAndFileStartAndAreClosedToOthers) {
    // In these modes others may at most read and enter the folder. That is accepted and then
    // closed, unlike the group's right to write in 0770, which is refused.
    for (const mode_t mode : {0700, 0750, 0755}) {
        restart();
        std::filesystem::remove_all(databaseFile().parent_path());
        std::filesystem::create_directory(databaseFile().parent_path());
        ASSERT_EQ(::chmod(databaseFile().parent_path().c_str(), mode), 0);
        clearNotices();
        create();
        EXPECT_THAT(notices(), ElementsAre("DB_created")) << std::oct << mode;

        // The first start has already closed both, so they are opened up again; the modes checked
        // at the end are then the work of the second start, on an existing file.
        ASSERT_EQ(::chmod(databaseFile().c_str(), 0644), 0);
        ASSERT_EQ(::chmod(databaseFile().parent_path().c_str(), mode), 0);
        restart();
        clearNotices();
        create();
        EXPECT_THAT(notices(), ElementsAre("DB_initialized")) << std::oct << mode;
        EXPECT_THAT(errorsShown(), IsEmpty()) << std::oct << mode;
        struct stat status {};
        ASSERT_EQ(::stat(databaseFile().parent_path().c_str(), &status), 0);
        // Whatever the mode was, the folder ends at 0700 and the file at 0600: from 0755, for
        // example, the group and the others lose reading and entering.
        EXPECT_EQ(status.st_mode & 0777, 0700u) << std::oct << mode;
        ASSERT_EQ(::stat(databaseFile().c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u) << std::oct << mode;
    }
}

TEST_F(DatabaseTest, DevelopmentFileStartsWithDemonstrationMeasures) {
    const double now = 1'800'000'000'000.0;
    // A fixed clock makes the timestamps of the measures predictable. It must be in place before
    // create(), as must the environment.
    platform::WallClock::setForTests([now] { return now; });
    AppConfig::SetApplicationEnv(AppEnvEnum::DEVELOPMENT);
    create();
    // The fixture does not reset the application's environment, so it is done here. create() has
    // already settled, so the measures are written by then.
    AppConfig::resetForTests();
    EXPECT_THAT(notices(), ElementsAre("DB_created"));

    SqliteFile file(databaseFile());
    // The bounds depend on the type: for type 0 the values lie within 40 and 79, and for type 1
    // within 100 (40 + 60) and 179 (79 + 100). Each type has 1000 measures, and the two
    // comparisons come back as 1.
    EXPECT_EQ(file.rows("SELECT HRType, count(*), min(HRValue) >= 40 + 60 * HRType, max(HRValue) <= 79 + 100 * HRType "
                        "FROM Pulse_measure WHERE user_profile_id = 1 GROUP BY HRType"),
              (std::vector<std::vector<std::string>>{{"0", "1000", "1", "1"}, {"1", "1000", "1", "1"}}));
    // The ids run through one type and then the next, oldest first: id 1 is 1000 days old, id 1000
    // one day old, and id 1001 starts again at 1000 days.
    const auto firstAndLast = file.rows("SELECT timestamp FROM Pulse_measure WHERE id IN (1, 1000, 1001) ORDER BY id");
    EXPECT_EQ(std::stod(firstAndLast[0][0]), DateUtils::removeDays(now, 1000));
    EXPECT_EQ(std::stod(firstAndLast[1][0]), DateUtils::removeDays(now, 1));
    EXPECT_EQ(std::stod(firstAndLast[2][0]), DateUtils::removeDays(now, 1000));
    EXPECT_EQ(file.value("SELECT count(*) FROM Settings"), "1");
}

TEST_F(DatabaseTest, SecondUserSettingsOfAProfileBreaksTheUniqueConstraint) {
    create();
    int code = 0;
    // Profile 1 already has its default settings row. The new row gets a free id of its own, so
    // only the unique profile reference can refuse it.
    SQLService::getInstance().executeModify({{"INSERT INTO User_settings (user_profile_id) VALUES (1)"}}, {},
                                            [&](const platform::SqlError& error) { code = error.code(); });
    settle();
    // This is SQLite's extended code, more exact than the general constraint error; a code still 0
    // would mean that no error was reported.
    EXPECT_EQ(code, SQLITE_CONSTRAINT_UNIQUE);
}

}  // namespace
}  // namespace data_tests
