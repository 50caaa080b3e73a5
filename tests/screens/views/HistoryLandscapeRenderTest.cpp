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
#include "support/KeptPicture.hpp"
#include "support/PixelColor.hpp"
#include "support/QtTestApplication.hpp"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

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

// Where something is painted in a box: the rows and columns of the pixels that differ from the box's
// commonest colour (its background), empty when there are none.
QRect inkIn(const QImage& picture, const QRect& box) {
    std::map<uint32_t, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) ++counts[picture.pixel(x, y) & 0xFFFFFF];
    const uint32_t background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    QRect ink;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (testing_support::contrastRatio(picture.pixel(x, y) & 0xFFFFFF, background) > 1.1) ink |= QRect(x, y, 1, 1);
    return ink;
}

QRect boxOf(const platform::UIComponent& part) {
    const auto corner = part.localToGlobal({0, 0});
    return {int(std::round(corner.x)), int(std::round(corner.y)), int(part.layoutWidth()), int(part.layoutHeight())};
}

// Each period in turn: every period's label reads on its button (4.5:1) in its middle, and the dates
// under the chart end inside the screen.
TEST_P(HistoryLandscapeRender, EveryPeriodReadsInTheMiddleOfItsButtonAndTheDatesStayOnTheScreen) {
    // Over a plain backdrop, where the dates' ink shows whatever its colour.
    root->removeChild(*background);
    background.reset();
    const auto view = openSideways();
    auto& periods = *view->filterButton();
    for (size_t chosen = 0; chosen < periods.buttonCount(); ++chosen) {
        SCOPED_TRACE("period " + std::to_string(chosen));
        tap(*periods.buttonAt(chosen));
        ASSERT_EQ(view->selectedGraphFilter(), static_cast<int>(chosen));
        const QImage picture = platform::QtRasterizer::renderImage(*root, LANDSCAPE_WIDTH, LANDSCAPE_HEIGHT, 0x000000);
        testing_support::keepPicture(picture, "history-landscape-" + GetParam() + "-period-" + std::to_string(chosen));
        for (size_t index = 0; index < periods.buttonCount(); ++index) {
            const auto& button = *periods.buttonAt(index);
            const auto& label = *button.labelDisplay();
            EXPECT_GE(testing_support::inkContrast(picture, boxOf(label)), 4.5) << label.text();
            // The label's columns, inside the segment's outline.
            const QRect segment = boxOf(button), labelBox = boxOf(label);
            const QRect ink = inkIn(picture, QRect(labelBox.left(), segment.top() + 3, labelBox.width(), segment.height() - 6));
            ASSERT_FALSE(ink.isEmpty()) << label.text();
            EXPECT_NEAR(ink.center().y(), segment.center().y(), 3) << label.text();
        }
        // The band of the dates, below the plot: nothing painted at the screen's right edge.
        const auto& plot = *view->graphContainer();
        const int datesTop = static_cast<int>(plot.localToGlobal({0, plot.layoutHeight()}).y) - 19;
        const QRect dates(0, datesTop, LANDSCAPE_WIDTH, LANDSCAPE_HEIGHT - datesTop);
        ASSERT_FALSE(inkIn(picture, dates).isEmpty());
        EXPECT_LT(inkIn(picture, dates).right(), LANDSCAPE_WIDTH - 2);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, HistoryLandscapeRender, ::testing::ValuesIn(ScreensFixture::LANGUAGES),
                         ScreensFixture::languageName);

}  // namespace
}  // namespace screens_tests
