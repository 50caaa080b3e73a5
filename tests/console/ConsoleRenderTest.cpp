// The console drawn offscreen at the main moments of a measure, with the shipped skin, checked at a
// few pixels. With TEMBREL_KEEP_PICTURES set, the pictures are kept in the build folder for a look.
#include "MeasureHarness.hpp"

#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/skin/VeltrinConsoleSkin.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/render/BitmapData.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "support/KeptPicture.hpp"
#include "support/QtTestApplication.hpp"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>

namespace console_tests {
namespace {

using Engine = VeltrinStatesEnum;

struct Rgb {
    int r, g, b;
};

Rgb rgbOf(uint32_t pixel) { return {int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)}; }

class ConsoleRender : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ensureQtApplication(); }
    // The harness installs plain stand-ins; these pictures are of the shipped skin.
    static void useShippedSkin() { VeltrinConsoleSkin::registerIn(platform::SkinLibrary::application()); }

    // Renders the screen as it stands, keeps the picture when asked, and gives its pixels.
    platform::BitmapData render(MeasureHarness& harness, const std::string& moment) {
        const QImage image = platform::QtRasterizer::renderImage(*harness.root, 320, 480);
        testing_support::keepPicture(image, "console-" + moment);
        return platform::QtRasterizer::toBitmapData(image);
    }

    // Whether some pixel of the area is close to the colour (within `tolerance` on each channel).
    static bool shows(const platform::BitmapData& picture, int left, int top, int right, int bottom, Rgb colour,
                      int tolerance = 40) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                const Rgb p = rgbOf(picture.getPixel32(x, y));
                if (std::abs(p.r - colour.r) < tolerance && std::abs(p.g - colour.g) < tolerance &&
                    std::abs(p.b - colour.b) < tolerance)
                    return true;
            }
        return false;
    }

    platform::QtRasterizer rasterizer;
    const Rgb messageBlue{0x33, 0xB5, 0xE5};
    const Rgb white{0xFF, 0xFF, 0xFF};
    const Rgb red{0xFF, 0, 0};
};

TEST_F(ConsoleRender, TheMainMomentsOfAValidMeasure) {
    MeasureHarness harness;
    useShippedSkin();
    harness.loadAndRun();
    harness.engine->setSmartMeasureMode(false);
    harness.advanceMs(1100);
    const auto waiting = render(harness, "1-waiting-for-start");
    // The guidance line shows its text, the heart rests white and no value is shown.
    EXPECT_TRUE(shows(waiting, 30, 370, 290, 390, messageBlue));
    EXPECT_FALSE(shows(waiting, 110, 135, 170, 185, white));

    ASSERT_TRUE(harness.pressStart());
    harness.advanceMs(1100);
    const auto detecting = render(harness, "2-finger-detection");
    EXPECT_TRUE(shows(detecting, 110, 88, 210, 125, messageBlue));
    // The active start button gave way to the inactive one.
    EXPECT_NE(waiting.getPixel32(160, 291), detecting.getPixel32(160, 291));

    while (harness.engine->state() != Engine::CALIBRATION_STATE) harness.advanceMs(50);
    harness.advanceMs(1000);
    EXPECT_TRUE(shows(render(harness, "3-calibration"), 178, 142, 198, 162, white));

    while (harness.engine->KVRmean() == -1) harness.advanceMs(50);
    harness.advanceMs(1100);
    const auto running = render(harness, "4-running-with-a-value");
    EXPECT_TRUE(shows(running, 110, 135, 170, 185, white));
    EXPECT_TRUE(shows(running, 178, 142, 198, 162, red));
    // The curve, a thin line at 80 % opacity, is drawn inside the graph.
    EXPECT_TRUE(shows(running, 90, 205, 230, 240, messageBlue, 70));

    ASSERT_TRUE(harness.advanceUntilEndOfMeasure());
    // The measure screen centres the console by its width: the curve scrolled out of its window
    // must not widen it.
    const auto bounds = harness.console->getBounds(harness.console.get());
    EXPECT_DOUBLE_EQ(bounds.x, 0);
    EXPECT_DOUBLE_EQ(bounds.width, 320);
    const auto result = render(harness, "5-result");
    EXPECT_TRUE(shows(result, 110, 135, 170, 185, white));
    EXPECT_TRUE(shows(result, 178, 142, 198, 162, red));
    EXPECT_TRUE(shows(result, 30, 370, 290, 390, messageBlue));
}

TEST_F(ConsoleRender, AFailedMeasure) {
    platform::SyntheticCamera::Settings camera;
    camera.fingerOnLens = false;
    MeasureHarness harness(camera);
    useShippedSkin();
    harness.loadAndRun();
    ASSERT_TRUE(harness.pressStart());
    ASSERT_TRUE(harness.advanceUntilEndOfMeasure());
    const auto failed = render(harness, "6-failure");
    // The error text, the frozen "_ _" and a white, still heart.
    EXPECT_TRUE(shows(failed, 30, 370, 290, 390, messageBlue));
    EXPECT_TRUE(shows(failed, 110, 165, 170, 185, white));
    EXPECT_TRUE(shows(failed, 178, 142, 198, 162, white));
    EXPECT_FALSE(shows(failed, 178, 142, 198, 162, red));
}

}  // namespace
}  // namespace console_tests
