/*
 * Makes drawing calls on a Graphics and reads the results back without a screen: the recorded
 * commands, the fill and stroke items, the bounds and the hit area. Line style and fill are state
 * that applies to the shapes drawn after them, so the order of calls matters. Each test starts
 * with a fresh Graphics.
 */
#include "platform/display/Graphics.hpp"

#include <gtest/gtest.h>

using platform::Graphics;
using platform::GradientType;

TEST(Graphics, RecordsCommandsAsGiven) {
    Graphics g;
    g.lineStyle(1.5, 0x33B5E5, 0.8, true);
    g.beginFill(0xFF0000, 0.5);
    g.drawRoundRect(0, 0, 100, 40, 10);
    g.endFill();
    g.moveTo(1, 2);
    g.lineTo(3, 4);
    g.curveTo(5, 6, 7, 8);
    g.beginGradientFill(GradientType::Linear, {0x000000, 0xFFFFFF}, {1, 0.5}, {0, 178.5});

    // The single corner size is recorded for both directions, as 10, 10. The gradient's three
    // parallel lists are joined by position into stops, so the second stop is 0xFFFFFF, 0.5,
    // 178.5.
    const std::vector<Graphics::Command> expected = {
        Graphics::LineStyleCommand{platform::LineStyle{1.5, 0x33B5E5, 0.8, true}},
        Graphics::BeginFill{platform::SolidFill{0xFF0000, 0.5}},
        Graphics::DrawRoundRect{0, 0, 100, 40, 10, 10},
        Graphics::EndFill{},
        Graphics::MoveTo{1, 2},
        Graphics::LineTo{3, 4},
        Graphics::CurveTo{5, 6, 7, 8},
        Graphics::BeginFill{platform::GradientFill{
            GradientType::Linear, {{0x000000, 1, 0}, {0xFFFFFF, 0.5, 178.5}}, platform::Matrix(), 0}},
    };
    EXPECT_EQ(g.commands(), expected);
    g.clear();
    EXPECT_TRUE(g.commands().empty());
    EXPECT_TRUE(g.bounds().isEmpty());
}

TEST(Graphics, StrokesOfAFillLieAboveIt) {
    Graphics g;
    g.lineStyle(2, 0x0000FF);
    g.beginFill(0x00FF00);
    g.drawRect(0, 0, 10, 10);
    g.endFill();
    // One rectangle yields two items, the fill first, although the line style was set before it.
    std::vector<bool> isFill;
    g.forEachItem([&](const Graphics::Item& item) { isFill.push_back(item.fill.has_value()); });
    EXPECT_EQ(isFill, (std::vector<bool>{true, false}));
}

TEST(Graphics, BoundsCountHalfTheStroke) {
    Graphics g;
    g.beginFill(0);
    g.drawRect(10, 20, 30, 40);
    g.endFill();
    EXPECT_EQ(g.bounds(), (platform::Rectangle{10, 20, 30, 40}));
    g.lineStyle(4, 0);
    g.moveTo(10, 100);
    g.lineTo(50, 100);
    // The line reaches 2 beyond its points on each side: x 8 to 52, y 98 to 102. Joined with the
    // rectangle this gives 52 - 8 = 44 wide and 102 - 20 = 82 high.
    EXPECT_EQ(g.bounds(), (platform::Rectangle{8, 20, 44, 82}));
}

TEST(Graphics, HitTestFollowsTheDrawnShape) {
    Graphics g;
    g.beginFill(0xFFFFFF, 0);  // an invisible hit area is still hit
    // The 40 is the full corner width, so the radius is 20. The point 1, 1 lies about 26.9 from
    // the corner's centre at 20, 20 and misses.
    g.drawRoundRect(0, 0, 100, 100, 40);
    g.endFill();
    g.beginFill(0);
    // This fill is never ended, yet its circle is hit. The point 208, 58 lies about 11.3 from the
    // centre, beyond the radius of 10.
    g.drawCircle(200, 50, 10);
    struct Case {
        double x, y;
        bool hit;
    };
    for (const Case c : {Case{50, 50, true}, Case{1, 1, false}, Case{20, 1, true}, Case{99, 50, true},
                         Case{200, 50, true}, Case{209, 50, true}, Case{208, 58, false}, Case{150, 50, false}})
        EXPECT_EQ(g.hitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(Graphics, OverlappingSubpathsOfOneFillLeaveAHole) {
    Graphics g;
    g.beginFill(0);
    g.drawRect(0, 0, 100, 100);
    g.drawRect(25, 25, 50, 50);
    g.endFill();
    EXPECT_TRUE(g.hitTest(10, 10));
    // The point lies in both rectangles, and an even count means outside.
    EXPECT_FALSE(g.hitTest(50, 50));
}

TEST(Graphics, AGrowingLineIsOneStroke) {
    Graphics g;
    g.lineStyle(1.5, 0x33B5E5);
    g.moveTo(0, 0);
    for (int i = 1; i <= 1000; ++i) g.lineTo(i, i % 2);
    int items = 0;
    g.forEachItem([&](const Graphics::Item& item) {
        ++items;
        // One move and 1000 lines make 1001 verbs in a single path.
        EXPECT_EQ(item.path.verbs().size(), 1001u);
    });
    EXPECT_EQ(items, 1);
    EXPECT_DOUBLE_EQ(g.bounds().right(), 1000.75);
}
