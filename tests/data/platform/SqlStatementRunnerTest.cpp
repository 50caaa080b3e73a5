// The statement runner on real files: binding, rows, batches and their transactions, request order,
// and the hand-over of every outcome to the loop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "SqliteFile.hpp"
#include "support/HotJournal.hpp"
#include "support/ReadOnlyPath.hpp"
#include "support/SettleDatabase.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/sql/SqlStatementRunner.hpp"
#include "support/TempDir.hpp"

namespace data_tests {
namespace {

using platform::SqlBatch;
using platform::SqlError;
using platform::SqlResult;
using platform::SqlStatementRunner;
using ::testing::ElementsAre;

// Gives each test a folder and database file of its own. The runner carries out requests away from
// the loop and hands their outcomes to it, so handlers have run only after settle(). Tests that
// make their own runner pass it to settleDatabase() themselves, because settle() waits for the
// fixture's one.
class SqlStatementRunnerTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared: the path needs the folder, and the runner
    // needs the path. On the way out the runner goes first, while its folder and the loop still
    // exist.
    SqlStatementRunnerTest() : file(folder.path() / "test.db"), runner(file) {}

    void settle() {
        testing_support::settleDatabase(runner, [this] { loop.runUntilIdle(); });
    }

    // Runs a batch to its end and gives its error text, or "done".
    std::string runBatch(SqlBatch batch) {
        // Stays "nothing" if neither handler is called, so a lost outcome cannot pass for "done".
        // The handlers write to this local, which is why settle() has to come before the return.
        std::string outcome = "nothing";
        runner.batch(
            std::move(batch), [&](const std::vector<SqlResult>&) { outcome = "done"; },
            [&](const SqlError& error) { outcome = error.details(); });
        settle();
        return outcome;
    }

    // Tests lean on this table: NOT NULL makes an insert without a name fail, and the ids count up
    // from 1. A failed assertion here ends this function, not the test that called it.
    void createTable() {
        ASSERT_EQ(
            runBatch({{"CREATE TABLE item (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, size INTEGER)"}}),
            "done");
    }

    // Counts over a connection of its own, so rows of a transaction that was not committed do not
    // show.
    int64_t count() { return std::stoll(SqliteFile(file).value("SELECT count(*) FROM item")); }

    platform::VirtualRuntime loop;
    testing_support::TempDir folder;
    std::filesystem::path file;
    SqlStatementRunner runner;
};

TEST_F(SqlStatementRunnerTest, FirstBatchCreatesTheFileForItsOwnerOnly) {
    // Making a runner touches nothing on the disk; the first batch creates the file.
    EXPECT_FALSE(std::filesystem::exists(file));
    createTable();
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask keeps the permission bits and drops the file type: reading and writing for the
    // owner, nothing for anyone else.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_TRUE(runner.createdFile());
}

TEST_F(SqlStatementRunnerTest, QueryOnAMissingFileFailsWithTheEnginesText) {
    std::string failure;
    runner.query({"SELECT 1"}, {}, [&](const SqlError& error) { failure = error.details(); });
    settle();
    EXPECT_EQ(failure, "unable to open database file");
    // A query must not leave an empty database behind, as SQLite would if it opened the file with
    // leave to create it.
    EXPECT_FALSE(std::filesystem::exists(file));
}

// A write cut short by a kill leaves the file changed and its journal hot; the first query rolls it
// back and sees every committed row. Queries themselves still change nothing.
TEST_F(SqlStatementRunnerTest, QueriesRecoverAWriteCutShortButChangeNothing) {
    createTable();
    ASSERT_EQ(runBatch({{"INSERT INTO item (name) VALUES ('kept')"}}), "done");
    // Lets go of the open connections, so that the query below opens the file afresh and meets the
    // journal.
    runner.close({});
    settle();
    // 2000 names of 120 characters each, some 240,000 characters in all, so the write that is cut
    // short spreads over many pages.
    testing_support::leaveHotJournal(file,
                                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                     "INSERT INTO item (name) SELECT hex(randomblob(60)) FROM n");

    std::optional<SqlResult> found;
    runner.query({"SELECT name FROM item"}, [&](const SqlResult& result) { found = result; },
                 [](const SqlError& error) { ADD_FAILURE() << error.details(); });
    settle();
    ASSERT_TRUE(found && found->data);
    // One row, the committed one: none of the 2000 names of the unfinished write may be seen.
    ASSERT_EQ(found->data->rows.size(), 1u);
    EXPECT_EQ(found->data->rows[0][0], platform::SqlValue("kept"));
    // SQLite removes the journal once it has rolled the write back; a journal still there would
    // mean the recovery had not been completed.
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-journal"));

    std::string failure;
    // Recovery has to write to the file, yet a statement sent as a query still may not.
    runner.query({"INSERT INTO item (name) VALUES ('sneaked in')"}, {},
                 [&](const SqlError& error) { failure = error.details(); });
    settle();
    EXPECT_EQ(failure, "attempt to write a readonly database");
    EXPECT_EQ(count(), 1);
}

// A link at the path, dangling or to a database elsewhere, is refused by queries and batches alike
// and never followed: nothing is created or changed at its target.
TEST_F(SqlStatementRunnerTest, LinkAtThePathIsRefusedAndNeverFollowed) {
    const auto elsewhere = folder.path() / "elsewhere.db";
    const std::string refusal = "the database file " + file.string() + " is a symbolic link";
    for (const bool targetExists : {false, true}) {
        // Each round starts without a target, so the first link is dangling and the second points
        // to a real database.
        std::filesystem::remove(elsewhere);
        if (targetExists) SqliteFile(elsewhere).exec("CREATE TABLE item (name TEXT)");
        // Removes the link itself and not what it points to.
        std::filesystem::remove(file);
        std::filesystem::create_symlink(elsewhere, file);
        SqlStatementRunner linked(file);

        std::string queryFailure, batchFailure;
        linked.query({"SELECT * FROM item"}, {}, [&](const SqlError& error) { queryFailure = error.details(); });
        linked.batch({{"CREATE TABLE other (x INTEGER)"}}, {},
                     [&](const SqlError& error) { batchFailure = error.details(); });
        testing_support::settleDatabase(linked, [this] { loop.runUntilIdle(); });
        EXPECT_EQ(queryFailure, refusal) << targetExists;
        EXPECT_EQ(batchFailure, refusal) << targetExists;
        // Opening through the dangling link with leave to create would make this file appear.
        EXPECT_EQ(std::filesystem::exists(elsewhere), targetExists);
        if (targetExists) {
            // The schema still lists one entry, the table made above; the refused batch would have
            // added a second.
            EXPECT_EQ(SqliteFile(elsewhere).value("SELECT count(*) FROM sqlite_master"), "1");
        }
    }
}

// A folder that other users may write into, or another user's, refuses queries and batches with the
// reason before anything is created in it.
TEST_F(SqlStatementRunnerTest, AFolderOthersCouldChangeIsRefusedBeforeAnythingIsCreatedInIt) {
    struct Case {
        std::string name;
        mode_t mode;
        bool anotherUsers;
        std::string reason;
    };
    // The sticky bit stops others from removing files that are not theirs, but they could still
    // put new ones there, so mode 01777 is refused as well.
    const Case cases[] = {
        {"the group may write", 0770, false, "other users may write into it"},
        {"shared, sticky", 01777, false, "other users may write into it"},
        {"another user's", 0700, true, "it belongs to another user"},
    };
    for (const auto& testCase : cases) {
        // Only root can hand a folder to another user.
        if (testCase.anotherUsers && ::geteuid() != 0) continue;
        const auto shared = folder.path() / "shared";
        std::filesystem::remove_all(shared);
        std::filesystem::create_directory(shared);
        // Set separately because the mode of a newly created folder depends on the umask, while
        // chmod sets the exact bits.
        ASSERT_EQ(::chmod(shared.c_str(), testCase.mode), 0);
        if (testCase.anotherUsers) {
            ASSERT_EQ(::chown(shared.c_str(), 12345, 12345), 0);
        }
        SqlStatementRunner refused(shared / "test.db");

        std::string queryFailure, batchFailure;
        refused.query({"SELECT 1"}, {}, [&](const SqlError& error) { queryFailure = error.details(); });
        refused.batch({{"CREATE TABLE item (name TEXT)"}}, {},
                      [&](const SqlError& error) { batchFailure = error.details(); });
        testing_support::settleDatabase(refused, [this] { loop.runUntilIdle(); });
        const std::string refusal =
            "cannot use the folder of the database file " + (shared / "test.db").string() + ": " + testCase.reason;
        EXPECT_EQ(queryFailure, refusal) << testCase.name;
        EXPECT_EQ(batchFailure, refusal) << testCase.name;
        EXPECT_FALSE(refused.createdFile()) << testCase.name;
        // Looks into the folder itself, so a journal or an empty database left by the refused
        // batch would be noticed too. In the case of another user's folder the test runs as root
        // and can still read it.
        EXPECT_TRUE(std::filesystem::is_empty(shared)) << testCase.name;
    }
}

// The file and the journals beside it hold the data: each must be the user's own and no link, or
// queries and batches alike are refused with the reason and nothing is changed; one of the user's own
// that others may reach is closed to them. The name has a line break, which the errors show escaped.
TEST_F(SqlStatementRunnerTest, TheFileAndItsJournalsMustBeTheUsersOwnAndAreClosedToOthers) {
    constexpr uid_t anotherUser = 12345;
    const auto named = folder.path() / "line\nbreak.db";
    // The doubled backslash makes this the four visible characters \x0a, as the error text prints
    // them, where the real name has a line break.
    const std::string shown = (folder.path() / "line\\x0abreak.db").string();
    struct Case {
        std::string name;
        std::string suffix;  // of the file planted beside the database, or "" for the database itself
        bool anotherUsers, aLink;
        std::string refusal;  // "" when the statements run
    };
    // The first five cases are refused for the database or for a file beside it, and the error
    // names the very file at fault. In the last two the files belong to the user and are merely
    // too open, so the statements run.
    const Case cases[] = {
        {"the file another user's", "", true, false,
         "cannot use the database file " + shown + ": it belongs to another user"},
        {"its journal another user's", "-journal", true, false,
         "cannot use the database file " + shown + "-journal: it belongs to another user"},
        {"its write-ahead log another user's", "-wal", true, false,
         "cannot use the database file " + shown + "-wal: it belongs to another user"},
        {"its journal a link", "-journal", false, true, "the database file " + shown + "-journal is a symbolic link"},
        {"its shared memory a link", "-shm", false, true, "the database file " + shown + "-shm is a symbolic link"},
        {"the file ours, open to all", "", false, false, ""},
        {"its shared memory ours, open to the group", "-shm", false, false, ""},
    };
    for (const auto& testCase : cases) {
        // Only root can hand a file to another user.
        if (testCase.anotherUsers && ::geteuid() != 0) continue;
        // Clears the database and its companions from the case before; a leftover link or foreign
        // journal would have this case refused for the wrong reason.
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(named.string() + suffix);
        SqliteFile(named).exec("CREATE TABLE item (name TEXT)");
        const std::filesystem::path planted = named.string() + testCase.suffix;
        const auto target = folder.path() / "elsewhere";
        std::filesystem::remove(target);
        if (testCase.aLink) {
            // The target was just removed, so the link dangles, and anything that followed it to
            // write would create the target.
            std::filesystem::create_symlink(target, planted);
        } else {
            // Opening the stream creates an empty file. With an empty suffix the planted file is
            // the database made above, which must keep its content.
            if (!testCase.suffix.empty()) std::ofstream(planted).flush();
            // Open to everyone in both kinds of case: the accepted ones must end at 0600, the
            // refused ones must still show 0666.
            ASSERT_EQ(::chmod(planted.c_str(), 0666), 0);
            if (testCase.anotherUsers) {
                ASSERT_EQ(::chown(planted.c_str(), anotherUser, anotherUser), 0);
            }
        }
        const auto before = fileBytes(named);
        // This runner hides the fixture's, so settleDatabase() is called on it directly.
        SqlStatementRunner runner(named);

        // Both start as "done" because no success handler is given; only an error replaces the
        // text. That the insert really ran is checked in the file below.
        std::string queryOutcome = "done", batchOutcome = "done";
        runner.query({"SELECT * FROM item"}, {}, [&](const SqlError& error) { queryOutcome = error.details(); });
        runner.batch({{"INSERT INTO item (name) VALUES ('written')"}}, {},
                     [&](const SqlError& error) { batchOutcome = error.details(); });
        testing_support::settleDatabase(runner, [this] { loop.runUntilIdle(); });
        const auto expected = testCase.refusal.empty() ? "done" : testCase.refusal;
        EXPECT_EQ(queryOutcome, expected) << testCase.name;
        EXPECT_EQ(batchOutcome, expected) << testCase.name;
        EXPECT_FALSE(std::filesystem::exists(target)) << testCase.name;
        struct stat status {};
        // lstat looks at the planted entry itself; stat would follow a link and fail on its absent
        // target.
        ASSERT_EQ(::lstat(planted.c_str(), &status), 0) << testCase.name;
        if (testCase.refusal.empty()) {
            EXPECT_EQ(status.st_mode & 0777, 0600u) << testCase.name;
            EXPECT_EQ(SqliteFile(named).value("SELECT group_concat(name) FROM item"), "written") << testCase.name;
        } else {
            // Comparing inside EXPECT_TRUE keeps a failure from printing the whole database.
            EXPECT_TRUE(fileBytes(named) == before) << testCase.name;
            // The permission bits of a link are its own and were never set here, so they say
            // nothing about the outcome.
            if (!testCase.aLink) {
                EXPECT_EQ(status.st_mode & 0777, 0666u) << testCase.name;
            }
        }
    }
}

// A file of the user's own that others may read and that cannot be closed to them (an immutable one) is
// refused to queries too.
TEST_F(SqlStatementRunnerTest, AFileOpenToOthersThatCannotBeClosedIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file that its owner cannot change the mode of";
    createTable();
    // The permissions are looked at when the file is opened, so the earlier connections have to go
    // first.
    runner.close({});
    settle();
    // Has to come before the file is made immutable, as after that even root cannot change its
    // mode.
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    testing_support::ReadOnlyPath immutable(file);
    if (!immutable.made()) GTEST_SKIP() << "this file system cannot make a file immutable";
    std::string failure;
    runner.query({"SELECT count(*) FROM item"}, {}, [&](const SqlError& error) { failure = error.details(); });
    settle();
    // The query could have read the file, but reading is refused as long as others can read it
    // too. The system's own reason ends the text.
    EXPECT_EQ(failure, "cannot use the database file " + file.string() +
                           ": it cannot be closed to other users: Operation not permitted");
}

// Links on the way to the file are followed, whichever folder they stand for: the file lands in the
// real folder, and reading and writing both reach it.
TEST_F(SqlStatementRunnerTest, LinksAboveTheFileAreFollowed) {
    const auto real = folder.path() / "real" / "below";
    std::filesystem::create_directories(real);
    // Private whatever the umask: a folder that others may write into is refused.
    std::filesystem::permissions(real, std::filesystem::perms::owner_all);
    // Two links in a row: "link" leads to "above/below", and "above" leads to "real", so the
    // database ends up in "real/below".
    std::filesystem::create_directory_symlink(folder.path() / "real", folder.path() / "above");
    std::filesystem::create_directory_symlink(folder.path() / "above" / "below", folder.path() / "link");
    SqlStatementRunner linked(folder.path() / "link" / "test.db");
    // Shared by the batch and the query: an error of the query, which comes later, would replace
    // the "done" of the batch.
    std::string outcome;
    linked.batch({{"CREATE TABLE item (name TEXT)"}, {"INSERT INTO item (name) VALUES ('kept')"}},
                 [&](const std::vector<SqlResult>&) { outcome = "done"; },
                 [&](const SqlError& error) { outcome = error.details(); });
    std::optional<SqlResult> found;
    linked.query({"SELECT name FROM item"}, [&](const SqlResult& result) { found = result; },
                 [&](const SqlError& error) { outcome = error.details(); });
    testing_support::settleDatabase(linked, [this] { loop.runUntilIdle(); });
    EXPECT_EQ(outcome, "done");
    ASSERT_TRUE(found && found->data);
    EXPECT_EQ(found->data->rows.at(0).at(0), platform::SqlValue("kept"));
    // symlink_status does not follow links, so "regular" means the file itself lies in the real
    // folder.
    EXPECT_EQ(std::filesystem::symlink_status(real / "test.db").type(), std::filesystem::file_type::regular);
    EXPECT_EQ(SqliteFile(real / "test.db").value("SELECT name FROM item"), "kept");
}

// A file that may not be written when the write connection opens refuses the batch; once it may be
// written again, the next batch opens a connection that writes.
TEST_F(SqlStatementRunnerTest, AFileThatWasReadOnlyTakesWritesOnceItIsWritable) {
    createTable();
    runner.close({});
    settle();
    {
        // Holds the file read-only until the end of this block. Plain permission bits would not
        // do, since root may write regardless of them.
        testing_support::ReadOnlyPath readOnly(file);
        if (!readOnly.made()) GTEST_SKIP() << "this file system cannot make a file read-only to root";
        EXPECT_EQ(runBatch({{"INSERT INTO item (name) VALUES ('refused')"}}), "attempt to write a readonly database");
    }
    // There is no close() in between: the runner itself must not hold on to a connection that was
    // opened while the file could not be written.
    EXPECT_EQ(runBatch({{"INSERT INTO item (name) VALUES ('kept')"}}), "done");
    EXPECT_EQ(SqliteFile(file).value("SELECT group_concat(name) FROM item"), "kept");
}

TEST_F(SqlStatementRunnerTest, BindsNamedParametersAndReadsRowsByColumn) {
    createTable();
    // Parameters are named without their colon. The first name contains a quote and a DROP TABLE,
    // and has to arrive as plain text; the two rows counted at the end show the table is still
    // there.
    ASSERT_EQ(runBatch({{"INSERT INTO item (name, size) VALUES (:name, :size)",
                         {{"name", "it's; DROP TABLE item;--"}, {"size", 3}}},
                        {"INSERT INTO item (name, size) VALUES (:name, :size)", {{"name", "b"}, {"size", 2.5}}}}),
              "done");

    std::optional<SqlResult> found;
    runner.query({"SELECT name, size FROM item WHERE id = :id", {{"id", 1}}},
                 [&](const SqlResult& result) { found = result; }, {});
    settle();
    ASSERT_TRUE(found && found->data);
    EXPECT_THAT(found->data->columns, ElementsAre("name", "size"));
    ASSERT_EQ(found->data->rows.size(), 1u);
    EXPECT_EQ(found->data->rows[0][0], platform::SqlValue("it's; DROP TABLE item;--"));
    EXPECT_EQ(found->data->rows[0][1], platform::SqlValue(3));
    EXPECT_EQ(count(), 2);
}

TEST_F(SqlStatementRunnerTest, QueryWithoutMatchGivesNoRowList) {
    createTable();
    // Without this flag the test would pass even if the handler never ran.
    bool called = false;
    runner.query({"SELECT * FROM item WHERE id = :id", {{"id", 99}}},
                 [&](const SqlResult& result) {
                     called = true;
                     // No match is an empty optional, not a list of zero rows, so a handler has to
                     // check data before it reaches for the rows.
                     EXPECT_FALSE(result.data.has_value());
                 },
                 {});
    settle();
    EXPECT_TRUE(called);
}

TEST_F(SqlStatementRunnerTest, UnknownParameterNameIsRefused) {
    createTable();
    // SQLite treats a parameter that was never bound as NULL, so a misspelt name could go
    // unnoticed or show up as a different error. The runner names the wrong one instead.
    EXPECT_EQ(runBatch({{"INSERT INTO item (name) VALUES (:name)", {{"nmae", "x"}}}}),
              "no parameter :nmae in the statement");
    EXPECT_EQ(count(), 0);
}

TEST_F(SqlStatementRunnerTest, BatchOfInsertsGivesEachItsOwnRowId) {
    createTable();
    std::vector<int64_t> rowIds;
    runner.batch({{"INSERT INTO item (name) VALUES ('a')"},
                  {"INSERT INTO item (name) VALUES ('b')"},
                  {"UPDATE item SET size = 1"},
                  {"INSERT INTO item (name) VALUES ('c')"}},
                 [&](const std::vector<SqlResult>& results) {
                     for (const auto& result : results) rowIds.push_back(result.lastInsertRowID);
                 },
                 {});
    settle();
    // The update reports 0, although SQLite's own last row id would still be the 2 of the insert
    // before it. Results are matched to statements by position, one for each.
    EXPECT_THAT(rowIds, ElementsAre(1, 2, 0, 3));
}

// The second statement of three fails in each of the ways a statement can: an ordinary constraint,
// a trigger that aborts, and a trigger whose RAISE(ROLLBACK) has already ended the transaction.
TEST_F(SqlStatementRunnerTest, FailingBatchCallsOnlyTheErrorHandlerOnceAndKeepsNothing) {
    createTable();
    // ABORT undoes the failing statement but leaves the transaction open, so the runner has to
    // roll back the first insert itself. ROLLBACK has ended the transaction already, and a second
    // rollback would fail with an error that must not replace the trigger's message.
    SqliteFile(file).exec(
        "CREATE TRIGGER abort_big BEFORE INSERT ON item WHEN NEW.size = 100 BEGIN SELECT RAISE(ABORT, 'too big'); END;"
        "CREATE TRIGGER rollback_huge BEFORE INSERT ON item WHEN NEW.size = 1000 BEGIN SELECT RAISE(ROLLBACK, 'far too "
        "big'); END;");
    // The size picks the way to fail: -1 leaves the name null and breaks NOT NULL, 100 fires the
    // first trigger and 1000 the second.
    const std::pair<int, std::string> cases[] = {
        {-1, "NOT NULL constraint failed: item.name"}, {100, "too big"}, {1000, "far too big"}};
    for (const auto& [size, message] : cases) {
        int doneCalls = 0;
        std::vector<std::string> errors;
        platform::SqlParameters second = {{"size", size}};
        if (size != -1)
            second["name"] = "second";
        else
            second["name"] = platform::SqlValue();
        runner.batch(
            {{"INSERT INTO item (name) VALUES ('first')"},
             {"INSERT INTO item (name, size) VALUES (:name, :size)", second},
             {"INSERT INTO item (name) VALUES ('third')"}},
            [&](const std::vector<SqlResult>&) { ++doneCalls; },
            [&](const SqlError& error) { errors.push_back(error.details()); });
        settle();
        EXPECT_EQ(doneCalls, 0) << message;
        // One error and no more: the third statement must not run and the rollback must not report
        // anything of its own.
        EXPECT_THAT(errors, ElementsAre(message));
        // The first insert had succeeded, so a count of 0 shows that it was rolled back with the
        // rest.
        EXPECT_EQ(count(), 0) << message;
    }
    // The write connection is still usable after each failure.
    EXPECT_EQ(runBatch({{"INSERT INTO item (name) VALUES ('after')"}}), "done");
}

TEST_F(SqlStatementRunnerTest, InjectedFaultStopsTheBatchLikeAFailingDisk) {
    createTable();
    // Asked about each statement; a returned error counts as that statement's failure, and nullopt
    // lets it run. Here the text with 'b' is picked, so the insert of 'a' goes through first and
    // has to be undone.
    runner.setFaultInjector([](const platform::SqlStatement& statement) -> std::optional<SqlError> {
        if (statement.text.view().find("'b'") != std::string_view::npos)
            return SqlError("disk I/O error", SQLITE_IOERR);
        return std::nullopt;
    });
    EXPECT_EQ(runBatch({{"INSERT INTO item (name) VALUES ('a')"}, {"INSERT INTO item (name) VALUES ('b')"}}),
              "disk I/O error");
    EXPECT_EQ(count(), 0);
}

TEST_F(SqlStatementRunnerTest, HandlersRunOnTheLoopInRequestOrderAndQueriesWaitForEarlierBatches) {
    createTable();
    std::vector<std::string> log;
    runner.batch({{"INSERT INTO item (name) VALUES ('a')"}, {"INSERT INTO item (name) VALUES ('b')"}},
                 [&](const std::vector<SqlResult>&) { log.push_back("batch"); }, {});
    runner.query({"SELECT count(*) AS n FROM item"},
                 [&](const SqlResult& result) {
                     // 2 means that the query waited for the whole batch before it and did not see
                     // the delete requested after it.
                     log.push_back("query saw " + std::to_string(*result.data->rows[0][0].asInteger()));
                 },
                 {});
    runner.batch({{"DELETE FROM item"}}, [&](const std::vector<SqlResult>&) { log.push_back("delete"); }, {});
    runner.query({"SELECT count(*) AS n FROM item"},
                 [&](const SqlResult& result) {
                     log.push_back("query saw " + std::to_string(*result.data->rows[0][0].asInteger()));
                 },
                 {});
    // Waits for the database work alone. The outcomes are ready by then, but the handlers are
    // still waiting for the loop.
    runner.waitUntilIdle();
    EXPECT_TRUE(log.empty());  // nothing runs until the loop does
    settle();
    EXPECT_THAT(log, ElementsAre("batch", "query saw 2", "delete", "query saw 0"));
}

TEST_F(SqlStatementRunnerTest, CloseWaitsForEarlierWorkAndLaterRequestsOpenAgain) {
    createTable();
    std::vector<std::string> log;
    runner.batch({{"INSERT INTO item (name) VALUES ('a')"}},
                 [&](const std::vector<SqlResult>&) { log.push_back("insert"); }, {});
    // The close takes its place in the queue, so the insert asked for before it is finished and
    // reported first.
    runner.close([&] { log.push_back("closed"); });
    // Asked for while the close is still pending; it runs after it on a newly opened connection
    // and finds the committed row.
    runner.query({"SELECT name FROM item"},
                 [&](const SqlResult& result) { log.push_back(*result.data->rows[0][0].asText()); }, {});
    settle();
    EXPECT_THAT(log, ElementsAre("insert", "closed", "a"));
}

}  // namespace
}  // namespace data_tests
