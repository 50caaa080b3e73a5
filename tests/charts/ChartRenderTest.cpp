// The chart and the gauge painted offscreen, checked at chosen pixels.
#include "ChartFixture.hpp"

#include "framework/gui/linearGauge/LinearGauge.hpp"
#include "framework/gui/medicalLineChart/MedicalLineChart.hpp"
#include "framework/gui/medicalLineChart/models/FilterSerieTypeEum.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/runtime/Stage.hpp"
#include "support/QtTestApplication.hpp"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>

namespace charts_tests {
namespace {

using platform::BitmapData;
using platform::QtRasterizer;

// Whether the pixel is the colour, give or take the antialiasing of an edge.
::testing::AssertionResult near(const BitmapData& picture, int x, int y, uint32_t color, int tolerance = 24) {
    const uint32_t pixel = picture.getPixel32(x, y) & 0xFFFFFF;
    for (int shift : {16, 8, 0}) {
        const int have = static_cast<int>((pixel >> shift) & 0xFF), want = static_cast<int>((color >> shift) & 0xFF);
        if (std::abs(have - want) > tolerance)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex << pixel
                                                 << ", not 0x" << color;
    }
    return ::testing::AssertionSuccess();
}

class Rendering : public ::testing::Test {
protected:
    Rendering() { testing_support::ensureQtApplication(); }

    BitmapData paint(const platform::DisplayObject& root, int width, int height) {
        return QtRasterizer::toBitmapData(QtRasterizer::renderImage(root, width, height));
    }

    ChartFixture fixture;
    QtRasterizer rasterizer;
};

TEST_F(Rendering, TheChartShowsItsDotsLineGoalAndTheTipOfTheSelectedDot) {
    fixture.setNow(localMs(2026, 10, 24, 18));
    MedicalLineChart chart;
    chart.dotSize = 6;
    chart.firstLineThickness = 4;
    chart.setGoalValueLine(64);
    chart.createSingleSerie(chartData(*measureList({{80, localMs(2026, 10, 24, 8)},
                                                    {70, localMs(2026, 10, 23, 8)},
                                                    {60, localMs(2026, 10, 22, 8)}})),
                            "HRValue", "timestamp", FilterSerieTypeEum::LAST, 10);
    auto root = platform::DisplayRoot::of(fixture.runtime.stage());
    auto container = root->addChild(std::make_shared<SizedContainer>(460, 160));
    chart.drawChart(container);  // 55 to 85 over a plot from (30, 30) to (430, 130)

    BitmapData picture = paint(*root, 460, 160);
    EXPECT_TRUE(near(picture, 230, 80, 0xFFFFFF));      // the middle dot's centre
    EXPECT_TRUE(near(picture, 234, 80, 0x33B5E5));      // its ring
    EXPECT_TRUE(near(picture, 330, 63, 0x33B5E5, 40));  // the line half way to the last dot
    EXPECT_TRUE(near(picture, 400, 100, 0xFF0000));     // the goal at 64
    EXPECT_TRUE(near(picture, 100, 15, 0x000000));      // above the plot

    root->pointerMove(229, 100);
    picture = paint(*root, 460, 160);
    EXPECT_TRUE(near(picture, 239, 80, 0x33B5E5));  // the selected ring, twice as large
    EXPECT_TRUE(near(picture, 230, 55, 0xFFFFFF));  // the tip's background, below its text
    EXPECT_TRUE(near(picture, 230, 62, 0x000000));  // and the 20 pixels between the tip and the dot
}

TEST_F(Rendering, TheGaugeShowsItsBandsThePointerAndLabelsOverIt) {
    fixture.runtime.stage().setFrameRate(20);
    auto container = std::make_shared<SizedContainer>(300, 60);
    auto gauge = LinearGauge::create(container, 0, 100);
    gauge->addColorRange(0, 40, 0x33B5E5);
    gauge->addColorRange(40, 100, 0x99CC00);
    platform::TextFormat white;
    white.color = 0xFFFFFF;
    white.size = 14;
    white.bold = true;
    gauge->addAxisWithList({40, 60, 80}, white);
    gauge->draw();
    gauge->setValue(60, 0xCCCCCC);
    fixture.runtime.advance(3000);  // the pointer's left edge on 178

    const BitmapData picture = paint(*container, 300, 60);
    EXPECT_TRUE(near(picture, 50, 15, 0x33B5E5));
    EXPECT_TRUE(near(picture, 205, 15, 0x99CC00));
    EXPECT_TRUE(near(picture, 180, 7, 0xCCCCCC));  // the pointer's overhang above the bar
    EXPECT_TRUE(near(picture, 5, 30, 0x000000));   // the left padding
    bool labelOverPointer = false;
    for (int y = 20; y < 40; ++y)
        for (int x = 178; x < 183; ++x) labelOverPointer = labelOverPointer || near(picture, x, y, 0xFFFFFF, 8);
    EXPECT_TRUE(labelOverPointer);
}

}  // namespace
}  // namespace charts_tests
