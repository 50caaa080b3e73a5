// The application's shared state: its start values and the fields that take one value only.
#include "CoreFixture.hpp"

#include <gmock/gmock.h>

#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppEnvEnum.hpp"
#include "framework/errormanager/ErrorManager.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "platform/views/TabbedViewNavigator.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "support/PopUpRecorder.hpp"

namespace core_tests {
namespace {

using ::testing::ElementsAre;

// The model is one shared instance, so the test resets it first to see the start values and again
// at the end to leave no state behind. In both value and type, -1 stands for no measure yet.
TEST(ApplicationGlobalModel, StartsWithoutAMeasureAndWithoutQuittingOnBack) {
    ApplicationGlobalModel::resetForTests();
    auto& model = ApplicationGlobalModel::getInstance();
    // Both calls must give the same object, or state set by one caller would be lost to another.
    EXPECT_EQ(&model, &ApplicationGlobalModel::getInstance());
    EXPECT_EQ(model.lastMeasureValue(), -1);
    EXPECT_EQ(model.lastMeasureType(), -1);
    EXPECT_FALSE(model.isLastMeasureSaved());
    EXPECT_FALSE(model.quitOnBackButton());
    EXPECT_EQ(model.specialDpiFactor(), 1);
    EXPECT_EQ(model.viralManager(), nullptr);
    ApplicationGlobalModel::resetForTests();
}

// Adds a recorder for the pop-ups that refusals raise. Base members are built first, so the
// recorder is made after CoreFixture's own and destroyed before them.
class ApplicationGlobalModelSetOnceTest : public CoreFixture {
protected:
    testing_support::PopUpRecorder popUps;
};

TEST_F(ApplicationGlobalModelSetOnceTest, RefusesASecondValueAndKeepsTheFirst) {
    auto& model = ApplicationGlobalModel::getInstance();
    // Held in locals so that the checks below can compare pointers and show which object the model
    // kept.
    const auto firstStack = std::make_shared<platform::ViewNavigator>();
    const auto firstTabs = std::make_shared<platform::TabbedViewNavigator>();
    const auto firstMeasureView = std::make_shared<RecordingMeasureView>(views);
    model.setMainApplicationViewNavigator(firstStack);
    model.setMainTabbedViewNavigator(firstTabs);
    model.setMeasureView(firstMeasureView);

    // Each refused call passes a newly made object, so a setter that overwrote its field before
    // throwing would fail the comparisons below.
    EXPECT_THROW(model.setMainApplicationViewNavigator(std::make_shared<platform::ViewNavigator>()), ErrorManager);
    EXPECT_THROW(model.setMainTabbedViewNavigator(std::make_shared<platform::TabbedViewNavigator>()), ErrorManager);
    EXPECT_THROW(model.setMeasureView(std::make_shared<RecordingMeasureView>(views)), ErrorManager);

    EXPECT_EQ(model.mainApplicationViewNavigator(), firstStack);
    EXPECT_EQ(model.mainTabbedViewNavigator(), firstTabs);
    EXPECT_EQ(model.measureView(), firstMeasureView);
    const std::string prefix =
        "models::ApplicationGlobalModelError: Command not allowed in this mode/from this state (error_id = 2): ";
    // ElementsAre wants exactly these texts in this order, so one refusal must raise one pop-up.
    EXPECT_THAT(popUps.shownBodies(), ElementsAre(prefix + "_mainApplicationViewNavigator is already set",
                                                  prefix + "_mainTabbedViewNavigator is already set",
                                                  prefix + "_measureView is already set"));
}

TEST_F(ApplicationGlobalModelSetOnceTest, BuildsOneSharingManagerOnly) {
    setUpConfiguration();
    // The technical text, which names the refusal.
    AppConfig::SetApplicationEnv(AppEnvEnum::DEVELOPMENT);
    // Drops whatever the configuration steps may have raised, so that the final check sees the
    // refusal's pop-up and no other.
    popUps.clear();
    auto& model = ApplicationGlobalModel::getInstance();
    model.createViralManager("123456789012345", "https://pictures.example.org");
    auto* first = model.viralManager();
    // Stops on null, since two null pointers would let the comparison after the refusal pass.
    ASSERT_NE(first, nullptr);

    // The arguments are the same as before: the refusal depends on a manager being there, not on
    // different values.
    EXPECT_THROW(model.createViralManager("123456789012345", "https://pictures.example.org"), ErrorManager);
    EXPECT_EQ(model.viralManager(), first);
    EXPECT_THAT(
        popUps.shownBodies(),
        ElementsAre(
            "models::ApplicationGlobalModelError: Command not allowed in this mode/from this state (error_id = 2): "
            "_viralManager already created"));
}

}  // namespace
}  // namespace core_tests
