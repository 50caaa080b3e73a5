// The History tab turned sideways, in each language, measured with the fonts it is painted in: the
// action bar holds the title and the three period buttons, each read whole.
#include "views/history/HistoryView.hpp"

#include "TabsFixture.hpp"
#include "TextShownWhole.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/services/DisplayOrientation.hpp"
#include "platform/views/ActionBar.hpp"
#include "platform/views/ButtonBar.hpp"
#include "platform/views/ButtonBarButton.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/Skin.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "support/QtTestApplication.hpp"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

constexpr double LANDSCAPE_WIDTH = 480, LANDSCAPE_HEIGHT = 320;

class HistoryLandscapeRender : public TabsFixture, public ::testing::WithParamInterface<std::string> {
protected:
    HistoryLandscapeRender() : TabsFixture(GetParam()) {
        testing_support::ensureQtApplication();
        ApplicationStyleSheet::apply();
        app.setProfile(30, GendersEnum::MALE);
        app.storeMeasure(HRTypeEnum::RESTING, 72);
        showTabs(Tabs::HISTORY, [] { return std::make_shared<HistoryView>(); });
        showTheApplicationBackground();
    }

    // The History tab, then the phone turned sideways as the window turns: wider than high.
    std::shared_ptr<HistoryView> openSideways() {
        auto view = open<HistoryView>(Tabs::HISTORY);
        main->setWidth(LANDSCAPE_WIDTH);
        main->setHeight(LANDSCAPE_HEIGHT);
        orientation.turn(platform::DisplayOrientation::ROTATED_LEFT);
        settle();
        return view;
    }

    // Text measured with the fonts it is painted in, as in the application's window.
    platform::QtRasterizer rasterizer;
    platform::VirtualDisplayOrientation orientation;
};

TEST_P(HistoryLandscapeRender, TheTitleAndEveryPeriodAreWhole) {
    const auto view = openSideways();
    ASSERT_EQ(view->currentState(), HistoryView::LANDSCAPE_GRAPH);
    const auto& bar = *view->navigator()->actionBar();
    const auto title = bar.skin()->partAs<platform::Label>("titleDisplay");
    ASSERT_TRUE(title);
    EXPECT_TRUE(shownWhole(*title, LANDSCAPE_WIDTH));
    const auto& periods = *view->filterButton();
    ASSERT_EQ(periods.buttonCount(), 3u);
    for (size_t index = 0; index < periods.buttonCount(); ++index) {
        const auto label = periods.buttonAt(index)->labelDisplay();
        ASSERT_FALSE(label->text().empty());
        EXPECT_TRUE(shownWhole(*label, LANDSCAPE_WIDTH));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, HistoryLandscapeRender, ::testing::ValuesIn(ScreensFixture::LANGUAGES),
                         ScreensFixture::languageName);

}  // namespace
}  // namespace screens_tests
