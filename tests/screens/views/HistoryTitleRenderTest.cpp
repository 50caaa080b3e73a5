// The History tab held upright, in each language, measured with the fonts it is painted in: the
// action bar's title reads whole on one line beside the bar's buttons.
#include "views/history/HistoryView.hpp"

#include "TabsFixture.hpp"
#include "TextShownWhole.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/views/ActionBar.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/Skin.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "support/KeptPicture.hpp"
#include "support/QtTestApplication.hpp"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

class HistoryTitleRender : public TabsFixture, public ::testing::WithParamInterface<std::string> {
protected:
    HistoryTitleRender() : TabsFixture(GetParam()) {
        testing_support::ensureQtApplication();
        ApplicationStyleSheet::apply();
        app.setProfile(30, GendersEnum::MALE);
        app.storeMeasure(HRTypeEnum::RESTING, 72);
        app.storeMeasure(HRTypeEnum::TRAINING, 140);
        showTabs(Tabs::HISTORY, [] { return std::make_shared<HistoryView>(); });
        showTheApplicationBackground();
    }

    // Text measured with the fonts it is painted in, as in the application's window.
    platform::QtRasterizer rasterizer;
};

// Both titles, of the resting and of the training measures: the type button turns from one to the other.
TEST_P(HistoryTitleRender, EachTitleReadsOnOneLine) {
    const auto view = open<HistoryView>(Tabs::HISTORY);
    const auto& bar = *view->navigator()->actionBar();
    const auto title = bar.skin()->partAs<platform::Label>("titleDisplay");
    ASSERT_TRUE(title);
    for (const std::string type : {"resting", "training"}) {
        SCOPED_TRACE(type);
        testing_support::keepPicture(platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222),
                                     "history-title-" + type + "-" + GetParam());
        EXPECT_TRUE(shownWhole(*title));
        EXPECT_EQ(title->textField()->lines().size(), 1u) << title->text();
        tap(*view->toggleTypeButton());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, HistoryTitleRender, ::testing::ValuesIn(ScreensFixture::LANGUAGES),
                         ScreensFixture::languageName);

}  // namespace
}  // namespace screens_tests
