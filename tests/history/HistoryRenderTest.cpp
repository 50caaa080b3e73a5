// The history screens painted offscreen, checked at chosen pixels.
#include <gtest/gtest.h>

#include "HistoryFixture.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/views/List.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "support/QtTestApplication.hpp"
#include "views/history/DetailHistoryView.hpp"
#include "views/history/HistoryView.hpp"

#include <QImage>

#include <cstdlib>

namespace history_tests {
namespace {

// Whether the pixel is the colour, give or take the antialiasing of an edge.
::testing::AssertionResult near(const QImage& picture, int x, int y, uint32_t color, int tolerance = 24) {
    const uint32_t pixel = picture.pixel(x, y) & 0xFFFFFF;
    for (int shift : {16, 8, 0}) {
        const int have = static_cast<int>((pixel >> shift) & 0xFF), want = static_cast<int>((color >> shift) & 0xFF);
        if (std::abs(have - want) > tolerance)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex << pixel
                                                 << ", not 0x" << color;
    }
    return ::testing::AssertionSuccess();
}

class HistoryRenderTest : public HistoryFixture {
protected:
    HistoryRenderTest() {
        testing_support::ensureQtApplication();
        ApplicationStyleSheet::apply();
        app.setProfile(30, GendersEnum::MALE);
    }
    QImage paint() { return platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222); }

    // Text measured with the fonts it is painted in, as in the application's window.
    platform::QtRasterizer rasterizer;
};

TEST_F(HistoryRenderTest, RowsOnTheirBackgroundAndTheDetailGaugeInTheRestingColours) {
    for (int value : {58, 66, 72}) app.storeMeasure(HRTypeEnum::RESTING, value);
    navigator->setFirstView([] { return std::make_shared<HistoryView>(); });
    settle();
    const QImage list = paint();
    // The light row background under the chart, over the dim screen below the last row.
    EXPECT_TRUE(near(list, 300, 260, 0xEEEEEE, 20));
    EXPECT_FALSE(near(list, 300, 460, 0xEEEEEE, 20));

    auto view = std::dynamic_pointer_cast<HistoryView>(navigator->activeView());
    tap(view->measureList()->rendererAt(0));
    app.runtime.advance(4000);
    settle();
    const QImage detail = paint();
    // A man of 30: 40 to 90, excellent up to 54 on the left, very poor above 81 on the right.
    EXPECT_TRUE(near(detail, 40, 70, 0x33B5E5));
    EXPECT_TRUE(near(detail, 285, 70, 0xCC0000));
}

}  // namespace
}  // namespace history_tests
