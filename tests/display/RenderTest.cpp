/*
 * Draws small display trees off screen with the Qt rasterizer and reads single pixels back, to pin
 * down how gradients, masks, strokes, tints, blend modes, bitmaps and text come out. Most tests
 * build a tree, hand it to the fixture's draw() and compare colour channels at points chosen well
 * inside or outside a shape, with a tolerance where colours blend. The tint test draws into a
 * transparent bitmap instead, because a background would hide the alpha it checks. Text tests also
 * compare the painted pixels with the measured size.
 */
#include "support/QtTestApplication.hpp"

#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/files/PlatformError.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/render/TextMeasurer.hpp"
#include "support/TempDir.hpp"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;

namespace {
class Render : public ::testing::Test {
protected:
    // Qt needs its application object before fonts can be measured or painted, so this runs ahead
    // of each test.
    void SetUp() override { testing_support::ensureQtApplication(); }

    // Pixels that nothing covers keep the background, black unless a test picks another colour to
    // tell "not drawn" from "drawn black".
    BitmapData draw(const DisplayObject& root, int w = 100, int h = 100, uint32_t background = 0x000000) {
        return QtRasterizer::toBitmapData(QtRasterizer::renderImage(root, w, h, background));
    }
    // Pixels are packed as 0xAARRGGBB: 0xFFFF0000 has alpha 255, red 255 and no green or blue. The
    // alpha shift needs no mask, as the value is unsigned.
    static int red(uint32_t p) { return (p >> 16) & 0xFF; }
    static int green(uint32_t p) { return (p >> 8) & 0xFF; }
    static int blue(uint32_t p) { return p & 0xFF; }
    static int alpha(uint32_t p) { return p >> 24; }

    QtRasterizer rasterizer;
};
}  // namespace

TEST_F(Render, LinearGradientRunsFromItsFirstStopToItsLast) {
    Shape shape;
    shape.graphics().beginGradientFill(GradientType::Linear, {0xFF0000, 0x0000FF}, {1, 1}, {0, 255},
                                       Matrix::gradientBox(100, 100));
    shape.graphics().drawRect(0, 0, 100, 100);
    const BitmapData picture = draw(shape);
    const uint32_t left = picture.getPixel32(1, 50), right = picture.getPixel32(98, 50),
                   middle = picture.getPixel32(50, 50);
    // The centre of pixel 1 lies 1.5% along the way, so red is still about 251 and blue about 4.
    // At pixel 50 the two colours are close to even.
    EXPECT_GT(red(left), 240);
    EXPECT_LT(blue(left), 15);
    EXPECT_GT(blue(right), 240);
    EXPECT_LT(red(right), 15);
    EXPECT_NEAR(red(middle), 128, 10);
}

TEST_F(Render, RadialGradientRunsFromTheCentreOut) {
    Shape shape;
    shape.graphics().beginGradientFill(GradientType::Radial, {0xFFFFFF, 0x000000}, {1, 1}, {0, 255},
                                       Matrix::gradientBox(100, 100));
    shape.graphics().drawRect(0, 0, 100, 100);
    const BitmapData picture = draw(shape, 100, 100, 0xFF0000);
    EXPECT_GT(green(picture.getPixel32(50, 50)), 240);
    // The box is 100 wide, so the radius is 50: pixel 75 is half way out and about half as bright
    // as the centre.
    EXPECT_NEAR(green(picture.getPixel32(75, 50)), 128, 12);
    EXPECT_LT(green(picture.getPixel32(99, 50)), 10);
    // Pixel (1, 1) is about 69 from the centre. On the red background, a low red value shows that
    // the shape was painted there.
    EXPECT_LT(red(picture.getPixel32(1, 1)), 10);  // beyond the radius the last stop fills the shape
}

TEST_F(Render, RoundedCornerLeavesTheCornerPixelEmpty) {
    Shape shape;
    shape.graphics().beginFill(0xFFFFFF);
    shape.graphics().drawRoundRect(10, 10, 80, 80, 40);  // corner radius 20
    const BitmapData picture = draw(shape);
    // The corner's arc is centred on (30, 30). The middle of pixel (11, 11) is about 26 away from
    // it, more than the radius of 20, while (50, 11) lies on the straight part of the top edge.
    EXPECT_EQ(picture.getPixel32(11, 11) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(picture.getPixel32(30, 30) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(picture.getPixel32(50, 11) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(Render, AMaskShowsOnlyItsArea) {
    Sprite root;
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0x00FF00);
    shape->graphics().drawRect(0, 0, 100, 100);
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0xFF0000);
    mask->graphics().drawRect(20, 20, 30, 30);
    root.addChild(shape);
    root.addChild(mask);
    shape->setMask(mask);
    const BitmapData picture = draw(root);
    // The mask is red and was added above the shape, so pure green here also shows that the mask's
    // own fill is not painted.
    EXPECT_EQ(picture.getPixel32(30, 30) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(picture.getPixel32(10, 10) & 0xFFFFFF, 0x000000u);  // outside the mask
    EXPECT_EQ(picture.getPixel32(70, 70) & 0xFFFFFF, 0x000000u);  // the mask itself is not drawn
}

// A stroke thinner than a device pixel is a full-strength hairline; one scaled past a pixel keeps its width.
TEST_F(Render, StrokesThinnerThanAPixelAreDrawnAsHairlines) {
    // Thickness times scale gives the width in device pixels: 0.1 at scale 4 is 0.4 and still
    // fills one row, 0.5 at scale 4 is 2 and fills two.
    const struct {
        double thickness;
        double scale;
        int rowsCovered;
    } cases[] = {{0.1, 1, 1}, {0, 1, 1}, {0.5, 1, 1}, {0.1, 4, 1}, {0.5, 4, 2}, {3, 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "thickness " << c.thickness << " scale " << c.scale);
        Sprite root;
        auto line = std::make_shared<Shape>();
        line->graphics().lineStyle(c.thickness, 0xFFFFFF);
        // Centred on a pixel row, or on the edge between two rows for an even width.
        const double y = (c.rowsCovered % 2 ? 50.5 : 50.0) / c.scale;
        // Dividing by the scale cancels the scaling set below, so the line runs from device x 10
        // to 90 in each case.
        line->graphics().moveTo(10 / c.scale, y);
        line->graphics().lineTo(90 / c.scale, y);
        line->setScaleX(c.scale);
        line->setScaleY(c.scale);
        root.addChild(line);
        const BitmapData picture = draw(root);
        int covered = 0;
        // Only nearly full-strength rows count. A thin line smeared faintly over its neighbours
        // would come out as 0 rows and fail.
        for (int row = 40; row < 60; ++row) covered += green(picture.getPixel32(50, row)) > 200;
        EXPECT_EQ(covered, c.rowsCovered);
    }
}

TEST_F(Render, ATintKeepsTheSymbolsAlpha) {
    Shape heart;
    heart.graphics().beginFill(0x3366CC, 0.5);
    heart.graphics().drawCircle(50, 50, 30);
    heart.setColorTransform(ColorTransform::tint(0xFF0000));
    // Drawn without draw(), into a bitmap that starts transparent, so the alpha read back is the
    // symbol's own.
    const BitmapData transparent = [&] {
        BitmapData picture(100, 100);
        rasterizer.draw(heart, Matrix(), picture);
        return picture;
    }();
    const uint32_t centre = transparent.getPixel32(50, 50);
    EXPECT_EQ(centre & 0xFFFFFF, 0xFF0000u);
    // The fill's alpha of 0.5 is about 128 of 255: the tint replaces the colour and leaves this
    // alone.
    EXPECT_NEAR(alpha(centre), 128, 2);
    EXPECT_EQ(alpha(transparent.getPixel32(5, 5)), 0);
}

TEST_F(Render, TextIsDrawnWhereItIsMeasured) {
    Sprite root;
    auto group = root.addChild(std::make_shared<Sprite>());
    group->moveTo(30, 20);  // the text's place goes through its containers
    auto field = group->addChild(std::make_shared<TextField>());
    TextFormat format;
    format.size = 20;
    format.color = 0xFFFFFF;
    field->setDefaultTextFormat(format);
    field->setAutoSize(TextField::AutoSize::Left);
    field->setText("MMMM");
    field->moveTo(10, 10);
    EXPECT_GT(field->textWidth(), 40);  // measured by the real font now
    const BitmapData picture = draw(root, 200, 100);
    // The box of bright pixels starts inside out, so the first one found sets all four edges. If
    // no text is drawn, right stays at -1 and the checks below fail.
    int left = 200, right = -1, top = 100, bottom = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (red(picture.getPixel32(x, y)) > 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // The places of group and field add up, 30 + 10 across and 20 + 10 down; the gutter then
    // separates the text from the field's edge.
    const double textLeft = 40 + TextField::GUTTER, textTop = 30 + TextField::GUTTER;
    EXPECT_GE(left, textLeft);
    EXPECT_LE(right, textLeft + field->textWidth() + 1);
    // Guards the other direction: text painted much narrower than measured would also stay within
    // the limits above.
    EXPECT_GT(right - left, 0.8 * field->textWidth());
    EXPECT_GE(top, textTop);
    EXPECT_LE(bottom, textTop + field->textHeight());
    EXPECT_GT(bottom - top, 10);  // capitals of a 20-pixel font
}

// Texts laid out for Arial's width are set in the condensed cut (fonts-dejavu-extra); in the regular
// cut the console's 105-pixel status line would break "Measuring..." before its last dot.
TEST_F(Render, ArialIsSetInTheCondensedCut) {
    const TextMeasurer& measurer = TextMeasurer::current();
    const Font regular{"DejaVu Sans", 15, true};
    const Font arial{"Arial-bold", 15, false};
    EXPECT_LT(measurer.advance("Measuring...", arial), 0.95 * measurer.advance("Measuring...", regular))
        << "is fonts-dejavu-extra installed?";
    TextField status;
    TextFormat format;
    format.font = "Arial-bold";
    format.size = 15;
    format.align = TextFormat::CENTER;
    status.setDefaultTextFormat(format);
    // The gutters take 4 of the 105 pixels, which leaves 101 for the text.
    status.setWidth(105);
    status.setMultiline(true);
    status.setWordWrap(true);
    status.setText("Measuring...");
    // Has to be an ASSERT: the next line reads the first entry, which an empty list would not
    // have.
    ASSERT_EQ(status.lines().size(), 1u);
    EXPECT_EQ(status.lines()[0].text, "Measuring...");
}

TEST_F(Render, AnErasingChildCutsThroughItsLayer) {
    Sprite root;
    auto layer = root.addChild(std::make_shared<Sprite>());
    // The layer is composed on its own before it meets the background, so the erasing child takes
    // away the white fill and not the blue behind it.
    layer->setBlendMode(BlendMode::Layer);
    layer->graphics().beginFill(0xFFFFFF);
    layer->graphics().drawRect(0, 0, 100, 100);
    auto hole = layer->addChild(std::make_shared<Shape>());
    hole->graphics().beginFill(0x000000);
    hole->graphics().drawRect(40, 40, 20, 20);
    hole->setBlendMode(BlendMode::Erase);
    const BitmapData picture = draw(root, 100, 100, 0x0000FF);
    EXPECT_EQ(picture.getPixel32(50, 50) & 0xFFFFFF, 0x0000FFu);  // the background shows through
    EXPECT_EQ(picture.getPixel32(10, 10) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(Render, SnapshotsAVectorDrawingIntoATransparentBitmap) {
    Shape dot;
    dot.graphics().beginFill(0xFF0000);
    dot.graphics().drawRect(-5, -5, 10, 10);
    const auto picture = Rasterizer::snapshot(dot);
    // The bitmap takes its size from the drawing's bounds, -5 to 5, so the drawing's origin lands
    // on pixel (5, 5).
    ASSERT_EQ(picture->width(), 10);
    EXPECT_EQ(picture->getPixel32(5, 5), 0xFFFF0000u);

    Sprite root;
    auto bitmap = root.addChild(std::make_shared<Bitmap>(picture));
    bitmap->moveTo(20, 20);
    const BitmapData shown = draw(root, 40, 40);
    // At (20, 20) the 10-pixel bitmap ends at 30: 25 is inside, 35 outside.
    EXPECT_EQ(shown.getPixel32(25, 25) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shown.getPixel32(35, 35) & 0xFFFFFF, 0x000000u);
}

TEST_F(Render, WritesAPngFile) {
    testing_support::TempDir dir;
    Shape shape;
    shape.graphics().beginFill(0x33B5E5);
    shape.graphics().drawRect(0, 0, 10, 10);
    const auto file = dir.path() / "frame.png";
    QtRasterizer::writePng(shape, 20, 20, file);
    QImage read(QString::fromStdString(file.string()));
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.pixel(5, 5) & 0xFFFFFF, 0x33B5E5u);
    // The folder "missing" does not exist, and writePng reports that by throwing instead of
    // creating it.
    EXPECT_THROW(QtRasterizer::writePng(shape, 20, 20, dir.path() / "missing" / "frame.png"), PlatformError);
}
