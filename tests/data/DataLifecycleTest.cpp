// From an empty storage directory to measures found again after a restart, through the models and
// their notices only, as the application's start-up chain drives them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "DataFixture.hpp"
#include "database/Database.hpp"
#include "events/ApplicationDataEvent.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "models/persitent/SettingsModel.hpp"
#include "models/persitent/UserModel.hpp"

namespace data_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One start of the application's data layer: the file created or opened, the settings row loaded,
// then the user loaded with the profile the row names.
class DataStart {
public:
    // Listeners go in before createDatabase(), so that no notice can be missed. A new file and an
    // existing one join the same chain: either notice loads the settings, and the settings notice
    // loads the user.
    DataStart() {
        for (const auto* type : {&ApplicationDataEvent::DB_CREATED, &ApplicationDataEvent::DB_INITIALIZED})
            _listeners.emplace_back(*type,
                                    ApplicationEventDispatcher::addEventListener(
                                        *type, [](const platform::Event&) { SettingsModel::getInstance().load(); }));
        _listeners.emplace_back(
            ApplicationDataEvent::SETTINGSMODEL_LOADED,
            ApplicationEventDispatcher::addEventListener(
                ApplicationDataEvent::SETTINGSMODEL_LOADED, [](const platform::Event&) {
                    // The profile id is read inside the listener, when the settings row is loaded;
                    // read at registration it would be too early.
                    UserModel::getInstance().Load(SettingsModel::getInstance().settingsVO()->currentUserProfileId);
                }));
        _database = std::make_unique<Database>("v1.4.1");
        _database->createDatabase();
    }
    // The dispatcher is static and outlives this object. Listeners left behind would make the next
    // start load each model twice.
    ~DataStart() {
        for (const auto& [type, id] : _listeners) ApplicationEventDispatcher::removeEventListener(type, id);
    }

private:
    std::unique_ptr<Database> _database;
    std::vector<std::pair<std::string, uint64_t>> _listeners;
};

class DataLifecycleTest : public DataFixture {};

TEST_F(DataLifecycleTest, MeasuresSurviveARestartFromTheSameFile) {
    {
        // settle() belongs inside the scope, since the chain advances through listeners that the
        // destructor removes.
        DataStart start;
        settle();
    }
    EXPECT_THAT(notices(), ElementsAre("DB_created", "settings_model_loaded", "user_model_loaded"));
    auto& user = UserModel::getInstance();
    user.addPulseMeasure(HRTypeEnum::RESTING, 61);
    user.addPulseMeasure(HRTypeEnum::TRAINING, 142);
    user.addPulseMeasure(HRTypeEnum::RESTING, 59);
    settle();
    // A copy of the list, so the indexes below keep their meaning while the model changes its own.
    // The newest measure comes first: 59, 142, 61.
    const auto measures = user.userPulseMeasureList()->source();
    ASSERT_EQ(measures.size(), 3u);
    // The semicolon and the quotes must come back unchanged from the file.
    user.updatePulseMeasureComment(measures[1], "stairs; \"fast\"");
    user.setNonValidPulseMeasure(measures[0]);
    settle();
    EXPECT_THAT(errorsShown(), IsEmpty());

    restart();
    clearNotices();
    {
        DataStart start;
        settle();
    }
    // The second start finds the file, so the first notice differs and the rest of the chain is
    // the same.
    EXPECT_THAT(notices(), ElementsAre("DB_initialized", "settings_model_loaded", "user_model_loaded"));
    const auto& again = UserModel::getInstance().userPulseMeasureList()->source();
    // The measure marked as not valid, 59, is gone, which leaves 142 and 61.
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0]->HRValue, 142);
    EXPECT_EQ(again[0]->comment, "stairs; \"fast\"");
    EXPECT_EQ(again[1]->HRValue, 61);
    // Only 61 remains as a resting measure: 142 is a training one, and 59, if still counted, would
    // make the mean 60.
    EXPECT_EQ(UserModel::getInstance().meanRestingHR(), 61);
    EXPECT_THAT(errorsShown(), IsEmpty());
}

}  // namespace
}  // namespace data_tests
