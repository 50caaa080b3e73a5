// The current user in memory: its load, the measures stored, commented and invalidated, the profile
// and settings saved, and the figures computed from them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>

#include "DataFixture.hpp"
#include "FaultInjection.hpp"
#include "SqliteFile.hpp"
#include "database/Database.hpp"
#include "events/ApplicationDataEvent.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/storage/WallClock.hpp"
#include "services/SQLService.hpp"

namespace data_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Both go into the HRType column as plain numbers; storedMeasures() shows them again as "0" for R
// and "1" for T.
constexpr int R = HRTypeEnum::RESTING;
constexpr int T = HRTypeEnum::TRAINING;

// Local noon of a calendar day, in milliseconds since the epoch.
double localNoon(int year, int month, int day) {
    // std::tm counts years from 1900 and months from 0, so 26 December 2026 goes in as 126, 11 and
    // 26.
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = 12;
    // A negative value lets mktime work out whether summer time is in force. With the 0 left by
    // the initialiser, a June date would come out an hour off wherever clocks change.
    fields.tm_isdst = -1;
    return static_cast<double>(std::mktime(&fields)) * 1000.0;
}

// The model's time comes from _nowMs and not from the real clock, so timestamps and ages are the
// same on every run. Requests to the model are answered during settle(); until then its lists and
// records are as they were.
class UserModelTest : public DataFixture {
protected:
    UserModelTest() {
        // The clock reads _nowMs at each call, so advanceClock() acts on whatever is stored next.
        // The member has its initial value before this body runs.
        platform::WallClock::setForTests([this] { return _nowMs; });
        Database database("v1.4.1");
        database.createDatabase();
        // The tables have to exist before storeMeasures() writes to the file behind the model's
        // back. The "DB_created" notice this causes stays in the list until a test clears it.
        settle();
    }

    // Stores measures straight into the file, the first given the newest, one day apart.
    void storeMeasures(const std::vector<std::pair<int, int>>& newestFirst) {
        SqliteFile file(databaseFile());
        // One second before the clock, so that a measure added through the model afterwards is
        // newer than all of these.
        double timestamp = _nowMs - 1000;
        for (const auto& [type, value] : newestFirst) {
            // The cast matters: std::to_string on a double would write decimals into the
            // timestamp. Profile 1 is the one loaded() loads.
            file.exec("INSERT INTO Pulse_measure (timestamp, HRValue, HRType, user_profile_id) VALUES (" +
                      std::to_string(static_cast<int64_t>(timestamp)) + ", " + std::to_string(value) + ", " +
                      std::to_string(type) + ", 1)");
            timestamp -= 86400000;
        }
    }

    // Gives the model with profile 1 loaded and the notices of the load dropped, so that notices()
    // afterwards lists what the test itself caused. Rows put in the file earlier are picked up
    // here; after restart() it has to be called again.
    UserModel& loaded() {
        auto& model = UserModel::getInstance();
        model.Load(1);
        settle();
        clearNotices();
        return model;
    }

    // The stored measures, newest first, as "type:value:valid:comment".
    std::vector<std::string> storedMeasures() {
        // Reads the file and not the model, so rows marked not valid are listed too. The id
        // settles the order of equal timestamps.
        std::vector<std::string> texts;
        for (const auto& row :
             SqliteFile(databaseFile())
                 .rows("SELECT HRType, HRValue, isValid, comment FROM Pulse_measure ORDER BY timestamp DESC, id DESC"))
            texts.push_back(row[0] + ":" + row[1] + ":" + row[2] + ":" + row[3]);
        return texts;
    }

    // Keeps the order of the list, so a comparison with ElementsAre checks the sorting as well.
    static std::vector<int> values(const std::vector<UserModel::Measure>& measures) {
        std::vector<int> result;
        for (const auto& measure : measures) result.push_back(measure->HRValue);
        return result;
    }

    void advanceClock(double ms) { _nowMs += ms; }

private:
    // The default user is born on 26 December 1991 and so turns 35 on this very day. Noon leaves
    // room to advance the clock by minutes without changing the date.
    double _nowMs = localNoon(2026, 12, 26);
};

TEST_F(UserModelTest, LoadsTheDefaultUserOfANewFile) {
    auto& model = UserModel::getInstance();
    model.Load(1);
    // Load() only starts the queries; the profile appears once they are answered.
    EXPECT_EQ(model.userProfileVO(), nullptr);
    settle();
    EXPECT_THAT(notices(), ElementsAre("DB_created", "user_model_loaded"));
    ASSERT_NE(model.userProfileVO(), nullptr);
    EXPECT_EQ(model.userProfileVO()->userName, "user");
    EXPECT_EQ(model.userProfileVO()->nortessaKey, "0");
    EXPECT_EQ(model.userProfileVO()->dateOfBirth, localNoon(1991, 12, 26));
    EXPECT_EQ(model.userSettingsVO()->HRMax, 175);
    EXPECT_TRUE(model.userSettingsVO()->isHRRestFromDB);
    EXPECT_TRUE(model.userPulseMeasureList()->source().empty());
    // -1 stands for "no resting measure", as the new file has none.
    EXPECT_EQ(model.meanRestingHR(), -1);
    EXPECT_EQ(model.getRestingHRMean(), -1);
    EXPECT_EQ(model.getUserAge(), 35);
    // The figure is computed, 220 - 35 = 185, and differs from the 175 kept in the settings.
    EXPECT_EQ(model.getHRMax(), 185);
}

TEST_F(UserModelTest, MissingProfileOrSettingsRowEndsTheLoadWithAnError) {
    // Drops the "DB_created" notice of the constructor, so that an empty list below means the load
    // announced nothing.
    clearNotices();
    UserModel::getInstance().Load(2);
    settle();
    EXPECT_THAT(notices(), IsEmpty());
    // The queries run side by side: their answers come in any order.
    EXPECT_THAT(errorsShown(),
                UnorderedElementsAre(databaseErrorText("LoadUserProfile error : no profile row 2"),
                                     databaseErrorText("LoadUserSettings error : no settings row for the profile 2")));
    EXPECT_EQ(UserModel::getInstance().userProfileVO(), nullptr);
}

// Measures stored, listed newest first, commented and marked not valid, then found again by a new
// start of the application on the same file.
TEST_F(UserModelTest, MeasuresAreStoredCommentedInvalidatedAndFoundAgain) {
    auto& model = loaded();
    int savedFlagCalls = 0;
    model.setMeasureSavedHandler([&] { ++savedFlagCalls; });
    // The first event already needs a count above 0, which shows that the saved handler runs
    // before the event is sent.
    const auto listener = ApplicationEventDispatcher::addEventListener(
        ApplicationDataEvent::PULSEMEASURE_DATA_SAVED, [&](const platform::Event&) { EXPECT_GT(savedFlagCalls, 0); });
    model.addPulseMeasure(R, 64);
    // A minute between the measures gives them distinct timestamps and so a definite order.
    advanceClock(60000);
    model.addPulseMeasure(T, 150);
    advanceClock(60000);
    model.addPulseMeasure(R, 58);
    EXPECT_TRUE(model.userPulseMeasureList()->source().empty());  // nothing before the database answers
    settle();
    EXPECT_THAT(notices(),
                ElementsAre("pulse_measure_data_saved", "pulse_measure_data_saved", "pulse_measure_data_saved"));
    EXPECT_EQ(savedFlagCalls, 3);
    // The listener holds a reference to a local of this test, so it must not outlive it.
    ApplicationEventDispatcher::removeEventListener(ApplicationDataEvent::PULSEMEASURE_DATA_SAVED, listener);
    // A copy of the list, which keeps its three entries when one is invalidated below. The entries
    // point to the model's own measures, so a change of comment shows through them.
    const auto measures = model.userPulseMeasureList()->source();
    EXPECT_THAT(values(measures), ElementsAre(58, 150, 64));
    EXPECT_EQ(measures[0]->id, 3);
    EXPECT_EQ(measures[2]->id, 1);
    // (58 + 64) / 2 = 61; the training measure of 150 does not count.
    EXPECT_EQ(model.meanRestingHR(), 61);

    // Quotes, a closing bracket and SQL words would break or alter the statement if the comment
    // were pasted into its text. It has to come back from the file unchanged.
    const std::string comment = "after \"run\"; it's fine'); DROP TABLE Pulse_measure; -- SELECT * FROM Settings";
    model.updatePulseMeasureComment(measures[1], comment);
    model.setNonValidPulseMeasure(measures[0]);
    // The measure in memory takes the comment when the write is answered, not when it is asked
    // for.
    EXPECT_EQ(measures[1]->comment, "");
    settle();
    EXPECT_EQ(measures[1]->comment, comment);
    EXPECT_THAT(values(model.userPulseMeasureList()->source()), ElementsAre(150, 64));
    EXPECT_EQ(model.meanRestingHR(), 64);
    // Invalidating keeps the row in the file with isValid 0, while the model's list drops it.
    EXPECT_THAT(storedMeasures(), ElementsAre("0:58:0:", "1:150:1:" + comment, "0:64:1:"));

    restart();
    auto& again = loaded();
    EXPECT_THAT(values(again.userPulseMeasureList()->source()), ElementsAre(150, 64));
    EXPECT_EQ(again.userPulseMeasureList()->source()[0]->comment, comment);
    // The 150 was added one minute after the clock's start, and the file gives back that same
    // millisecond.
    EXPECT_EQ(again.userPulseMeasureList()->source()[0]->timestamp, localNoon(2026, 12, 26) + 60000);
}

TEST_F(UserModelTest, RestingMeanTakesTheNewestThreeRestingMeasuresRoundedHalfUp) {
    struct Case {
        std::vector<std::pair<int, int>> newestFirst;
        int mean;
    };
    // (62 + 58 + 61) / 3 = 60.33 gives 60, and the older 90 is left out. (60 + 61) / 2 = 60.5 goes
    // up to 61. In the third case the training measures take no place among the three: (60 + 64) /
    // 2 = 62.
    const Case cases[] = {
        {{{R, 62}, {R, 58}, {R, 61}, {R, 90}}, 60},
        {{{R, 60}, {R, 61}}, 61},
        {{{T, 150}, {R, 60}, {T, 140}, {R, 64}}, 62},
        {{{T, 150}}, -1},
    };
    for (const auto& testCase : cases) {
        restart();
        // Removes the rows of the previous case, which would otherwise count towards this mean.
        SqliteFile(databaseFile()).exec("DELETE FROM Pulse_measure");
        storeMeasures(testCase.newestFirst);
        EXPECT_EQ(loaded().meanRestingHR(), testCase.mean);
    }
}

TEST_F(UserModelTest, DeletingMeasuresUpdatesTheMeanOnlyForRestingOnes) {
    storeMeasures({{T, 150}, {R, 60}});
    auto& model = loaded();
    const auto measures = model.userPulseMeasureList()->source();
    model.setNonValidPulseMeasure(measures[0]);
    settle();
    // Removing the training measure leaves the mean of the one resting measure; removing that one
    // too brings back -1.
    EXPECT_EQ(model.meanRestingHR(), 60);
    model.setNonValidPulseMeasure(measures[1]);
    settle();
    EXPECT_EQ(model.meanRestingHR(), -1);
    EXPECT_TRUE(model.userPulseMeasureList()->source().empty());
}

TEST_F(UserModelTest, RestingMeanUpdateLeavesTheViewUnfiltered) {
    storeMeasures({{T, 150}, {R, 60}});
    auto& model = loaded();
    auto& list = *model.userPulseMeasureList();
    // The filter takes effect at refresh(), so setting it alone does not change the view.
    list.setFilterFunction([](const PulseMeasureVO& measure) { return measure.HRType == T; });
    list.refresh();
    EXPECT_THAT(values(list.view()), ElementsAre(150));
    model.addPulseMeasure(T, 140);
    settle();
    EXPECT_THAT(values(list.view()), ElementsAre(150));  // a filtered view shows it from its next refresh
    model.addPulseMeasure(R, 62);
    settle();
    // A new resting measure makes the model work out the mean again, and that leaves the list
    // without its filter. Code that filters this list has to set its filter again afterwards.
    EXPECT_FALSE(list.hasFilter());
    // The clock stood still, so 62 and 140 carry the same time and the one added later comes
    // first. The two stored at the start are a second and a day older.
    EXPECT_THAT(values(list.view()), ElementsAre(62, 140, 150, 60));
}

TEST_F(UserModelTest, AgeCountsFromTheBirthdayAndMaximumFollowsGender) {
    auto& model = loaded();
    const auto setProfile = [&](double birth, int gender) {
        auto values = UserProfileAndSettingsValues{birth, gender};
        model.saveUserProfileAndSettings(values);
        settle();
    };
    setProfile(localNoon(1996, 6, 15), GendersEnum::MALE);
    // The day before the birthday still counts 29 full years; the birthday itself makes 30.
    EXPECT_EQ(model.getUserAge(localNoon(2026, 6, 14)), 29);
    EXPECT_EQ(model.getUserAge(localNoon(2026, 6, 15)), 30);
    setProfile(localNoon(1996, 2, 29), GendersEnum::FEMALE);
    // Someone born on 29 February gets a year older on 1 March in a common year, so 28 February
    // 2027 still gives 30.
    EXPECT_EQ(model.getUserAge(localNoon(2027, 2, 28)), 30);
    EXPECT_EQ(model.getUserAge(localNoon(2027, 3, 1)), 31);

    // All three are 30 years old on the clock's date: 220 - 30 = 190 for MALE and 226 - 30 = 196
    // for FEMALE. The unknown code 5 is figured like FEMALE.
    const std::pair<int, int> maxima[] = {{GendersEnum::MALE, 190}, {GendersEnum::FEMALE, 196}, {5, 196}};
    for (const auto& [gender, maximum] : maxima) {
        setProfile(localNoon(1996, 1, 1), gender);
        EXPECT_EQ(model.getHRMax(), maximum) << gender;
    }
    // The false turns the computed maximum off, so the given 201.7 is used, cut to 201 and not
    // rounded to 202.
    model.saveUserProfileAndSettings({localNoon(1996, 1, 1), GendersEnum::MALE, true, true, false, true, 201.7, 0});
    settle();
    EXPECT_EQ(model.getHRMax(), 201);
}

TEST_F(UserModelTest, SaveKeepsComputedFiguresAndInstallsNewRecords) {
    auto& model = loaded();
    const auto oldProfile = model.userProfileVO();
    // With both figures marked as computed, the given 150 and 50 are ignored and the settings keep
    // 175 and 65.
    model.saveUserProfileAndSettings({localNoon(1980, 5, 1), GendersEnum::FEMALE, false, false, true, true, 150, 50});
    EXPECT_EQ(model.userProfileVO(), oldProfile);
    settle();
    EXPECT_THAT(notices(), ElementsAre("user_settings_and_profile_updated"));
    EXPECT_EQ(oldProfile->gender, GendersEnum::MALE);  // a reader keeps what it held
    EXPECT_EQ(model.userProfileVO()->gender, GendersEnum::FEMALE);
    EXPECT_TRUE(model.userProfileVO()->userProfileSet);
    EXPECT_EQ(model.userSettingsVO()->HRMax, 175);
    EXPECT_EQ(model.userSettingsVO()->HRRest, 65);
    SqliteFile file(databaseFile());
    // Saving marks the profile as set and not synchronized, and leaves the name and the key alone.
    EXPECT_EQ(file.rows("SELECT gender, userProfileSet, isSynchronized, userName, nortessaKey FROM User_profile"),
              (std::vector<std::vector<std::string>>{{"1", "1", "0", "user", "0"}}));
    EXPECT_EQ(file.rows("SELECT beepWithPulse, smartMeasureMode, HRMax, HRRest, isHRMaxComputed, isHRRestFromDB FROM "
                        "User_settings"),
              (std::vector<std::vector<std::string>>{{"0", "0", "175", "65", "1", "1"}}));

    // Two saves without a settle() between them: both are carried out in order and the second
    // one's figures stand.
    model.saveUserProfileAndSettings(
        {localNoon(1980, 5, 1), GendersEnum::FEMALE, true, true, false, false, 180.9, 58.5});
    model.saveUserProfileAndSettings({localNoon(1980, 5, 1), GendersEnum::FEMALE, true, true, false, false, 170, 55});
    settle();
    EXPECT_EQ(model.userSettingsVO()->HRMax, 170);
    // There is no measure to take a mean from; with the last flag false the saved resting value is
    // returned instead of -1.
    EXPECT_EQ(model.getRestingHRMean(), 55);
}

// A failing disk at each kind of write: the file and the model keep their last good state, and the
// user is told which operation failed.
TEST_F(UserModelTest, FailedWritesChangeNothingAndReportTheirOperation) {
    // One resting measure gives the cases something to comment on and invalidate, and a mean of
    // 60. It serves them all, since no failed write may change it.
    storeMeasures({{R, 60}});
    struct Case {
        platform::SqlText statement;
        std::function<void(UserModel&)> change;
        std::string prefix;
    };
    const Case cases[] = {
        {UserModel::INSERT_PULSEMEASURE_SQL, [](UserModel& m) { m.addPulseMeasure(R, 70); }, "InsertPulseMeasure"},
        {UserModel::UPDATE_PULSEMEASURE_SQL,
         [](UserModel& m) { m.updatePulseMeasureComment(m.userPulseMeasureList()->source()[0], "new"); },
         "UpdatePulseMeasureComment"},
        {UserModel::SET_NONVALID_PULSEMEASURE_SQL,
         [](UserModel& m) { m.setNonValidPulseMeasure(m.userPulseMeasureList()->source()[0]); },
         "SetNonValidPulseMeasure"},
        {UserModel::UPDATE_USERSETTINGS_SQL,
         [](UserModel& m) {
             // Gender, birth date and settings all differ from what is stored. The statement that
             // fails writes the settings, so a profile saved without them would show when the rows
             // are compared.
             m.saveUserProfileAndSettings({0, GendersEnum::FEMALE, false, false, false, false, 150, 50});
         },
         "SaveSettings"},
    };
    // Joining the three tables puts every column into one result: a changed value alters a row,
    // and an inserted measure adds one.
    const std::string everything = "SELECT * FROM User_profile, User_settings, Pulse_measure";
    for (const auto& testCase : cases) {
        restart();
        auto& model = loaded();
        int savedFlagCalls = 0;
        model.setMeasureSavedHandler([&] { ++savedFlagCalls; });
        const auto fileBefore = SqliteFile(databaseFile()).rows(everything);
        const auto profileBefore = model.userProfileVO();
        const auto settingsBefore = model.userSettingsVO();
        // Set after the load, so that the change alone meets the failure.
        failStatement(SQLService::getInstance().runner(), testCase.statement);

        testCase.change(model);
        settle();
        EXPECT_THAT(notices(), IsEmpty()) << testCase.prefix;
        ASSERT_FALSE(errorsShown().empty());
        // Comparing the last error works whether or not the list still holds those of earlier
        // cases.
        EXPECT_EQ(errorsShown().back(), databaseErrorText(testCase.prefix + " error : database or disk is full"));
        EXPECT_EQ(SqliteFile(databaseFile()).rows(everything), fileBefore) << testCase.prefix;
        EXPECT_EQ(savedFlagCalls, 0);
        // The very same records must still be installed, not equal copies of them.
        EXPECT_EQ(model.userProfileVO(), profileBefore);
        EXPECT_EQ(model.userSettingsVO(), settingsBefore);
        ASSERT_EQ(model.userPulseMeasureList()->source().size(), 1u) << testCase.prefix;
        EXPECT_EQ(model.userPulseMeasureList()->source()[0]->comment, "");
        EXPECT_EQ(model.meanRestingHR(), 60);
    }
}

}  // namespace
}  // namespace data_tests
