// The tab bar painted offscreen in each language: every tab shows its whole label, readable on the bar.
#include "TabsFixture.hpp"
#include "TextShownWhole.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/views/ButtonBarButton.hpp"
#include "platform/views/ButtonSkinBase.hpp"
#include "platform/views/TabBar.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "support/PixelColor.hpp"
#include "support/QtTestApplication.hpp"

#include <QImage>

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

class TabBarRender : public TabsFixture, public ::testing::WithParamInterface<std::string> {
protected:
    TabBarRender() : TabsFixture(GetParam()) {
        testing_support::ensureQtApplication();
        ApplicationStyleSheet::apply();
        showTabs(Tabs::MEASURE, [] { return std::make_shared<platform::View>(); });
    }
    // Text measured with the fonts it is painted in, as in the application's window.
    platform::QtRasterizer rasterizer;
};

TEST_P(TabBarRender, EveryTabShowsItsWholeLabel) {
    const QImage picture = platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222);
    const auto& bar = *tabs().tabBar();
    ASSERT_EQ(bar.buttonCount(), 5u);
    for (size_t i = 0; i < bar.buttonCount(); ++i) {
        const auto& skin = static_cast<const platform::ButtonSkinBase&>(*bar.buttonAt(i)->skin());
        const auto& label = *skin.labelDisplay();
        ASSERT_FALSE(label.text().empty());
        EXPECT_TRUE(shownWhole(label));
        const auto corner = label.localToGlobal({0, 0});
        const QRect box(int(corner.x), int(corner.y), int(label.layoutWidth()), int(label.layoutHeight()));
        EXPECT_GE(testing_support::inkContrast(picture, box), 4.5) << label.text();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TabBarRender, ::testing::ValuesIn(ScreensFixture::LANGUAGES),
                         ScreensFixture::languageName);

}  // namespace
}  // namespace screens_tests
