// The statement service: whether the file was found at start, row types, and what clear may delete.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DataFixture.hpp"
#include "SqliteFile.hpp"
#include "models/persitent/VO/PulseMeasureVO.hpp"
#include "models/persitent/VO/SettingsVO.hpp"
#include "services/SQLService.hpp"

namespace data_tests {
namespace {

using ::testing::ElementsAre;

class SQLServiceTest : public DataFixture {};

// The statement brings the file into being, yet the flag stays false afterwards because it
// describes the moment the service started. Only restart() makes the service look again, and then
// the same file counts as found. The path itself is known before any file exists.
TEST_F(SQLServiceTest, FileFoundAtStartIsDecidedOnceForTheRun) {
    auto& service = SQLService::getInstance();
    EXPECT_FALSE(service.dbFileAlreadyExists());
    EXPECT_EQ(service.databaseFile(), databaseFile());
    service.executeModify({{"CREATE TABLE t (x INTEGER)"}}, {}, {});
    settle();
    EXPECT_TRUE(std::filesystem::exists(databaseFile()));
    EXPECT_FALSE(service.dbFileAlreadyExists());
    restart();
    EXPECT_TRUE(SQLService::getInstance().dbFileAlreadyExists());
}

// A file found at start is refused: clear() returns false and the file stays. For the second half
// the file is removed before restart(), so that the new run starts without one. With these two
// steps swapped, the run would count the file as found and clear() would refuse again.
TEST_F(SQLServiceTest, ClearDeletesOnlyAFileThisRunCreated) {
    SQLService::getInstance().executeModify({{"CREATE TABLE t (x INTEGER)"}}, {}, {});
    settle();
    restart();
    EXPECT_FALSE(SQLService::getInstance().clear());
    EXPECT_TRUE(std::filesystem::exists(databaseFile()));

    std::filesystem::remove(databaseFile());
    restart();
    SQLService::getInstance().executeModify({{"CREATE TABLE t (x INTEGER)"}}, {}, {});
    settle();
    EXPECT_TRUE(SQLService::getInstance().clear());
    EXPECT_FALSE(std::filesystem::exists(databaseFile()));
}

// Columns land on the fields of the same name; a field without a column keeps its default.
TEST_F(SQLServiceTest, RowsComeBackAsRecordsOfTheRowType) {
    SQLService::getInstance().executeModify({{"CREATE TABLE Settings (id INTEGER, version TEXT, extra TEXT)"},
                                             {"INSERT INTO Settings VALUES (4, 'v1', 'x')"}},
                                            {}, {});
    // The outer optional is empty until the callback runs, and the rows inside it can be tested
    // too. Both are checked before the row is read, so a callback that never came and a result
    // without rows each stop the test here.
    std::optional<SQLService::Rows<SettingsVO>> found;
    SQLService::getInstance().execute<SettingsVO>({"SELECT * FROM Settings"},
                                                  [&](const SQLService::Rows<SettingsVO>& rows) { found = rows; });
    settle();
    ASSERT_TRUE(found && *found);
    ASSERT_EQ((*found)->size(), 1u);
    const auto& row = (*found)->front();
    EXPECT_EQ(row.id, 4);
    EXPECT_EQ(row.version, "v1");
    EXPECT_EQ(row.dbRevision, 0);
    EXPECT_FALSE(row.userAlreadyRate);
}

// The text opens with the type name, then gives one "name : value" line for each field, with no
// line break after the last. Fields left unset show their defaults, such as null for timestamp and
// NA for sensorModel.
TEST(ValueObjects, ListTheirFieldsInOrder) {
    PulseMeasureVO measure;
    measure.id = 3;
    measure.HRValue = 61;
    measure.comment = "ok";
    EXPECT_EQ(measure.toString(),
              "PulseMeasureVO : \nid : 3\nisValid : true\ntimestamp : null\nHRValue : 61\nHRType : 0\n"
              "isSynchronized : false\nsensorModel : NA\ncomment : ok\nuser_profile_id : 0");
}

}  // namespace
}  // namespace data_tests
