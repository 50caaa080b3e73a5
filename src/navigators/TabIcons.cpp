/*
 * Maps a tab index to a drawing function and wraps that function in an image source. Each drawing
 * function takes the side s of a square and places its shapes as fractions of it, so the same code
 * serves any size.
 */
#include "navigators/TabIcons.hpp"

#include "enum/ApplicationTabbedViewIndexEnum.hpp"
#include "platform/views/DrawnPicture.hpp"

#include <cmath>
#include <functional>

namespace {

using platform::Graphics;
using Tabs = ApplicationTabbedViewIndexEnum;

constexpr uint32_t ICON_COLOR = 0xFFFFFF;
// The icon's side in reference pixels.
constexpr double ICON_SIZE = 32;

// A ring around a dot and a bar. The empty lineStyle call ends the outline, so that the filled
// shapes get no stroke.
void drawHelp(Graphics& g, double s) {
    g.lineStyle(s / 12, ICON_COLOR);
    g.drawCircle(s / 2, s / 2, s * 0.42);
    g.lineStyle();
    g.beginFill(ICON_COLOR);
    g.drawRect(s * 0.45, s * 0.44, s * 0.1, s * 0.3);
    g.drawCircle(s / 2, s * 0.3, s * 0.06);
    g.endFill();
}

// Four bars stand on a common baseline at 0.9 of the side. For s = 32, bar 1 is 19.2 high and
// starts at y = 9.6.
void drawHistory(Graphics& g, double s) {
    g.beginFill(ICON_COLOR);
    const double heights[] = {0.35, 0.6, 0.45, 0.8};
    for (int bar = 0; bar < 4; ++bar)
        g.drawRect(s * (0.1 + bar * 0.21), s * (0.9 - heights[bar]), s * 0.15, s * heights[bar]);
    g.endFill();
}

void drawMeasure(Graphics& g, double s) {
    g.beginFill(ICON_COLOR);
    g.moveTo(s / 2, s * 0.88);
    g.curveTo(s * 0.02, s * 0.5, s * 0.18, s * 0.22);
    g.curveTo(s * 0.38, s * 0.06, s / 2, s * 0.3);
    g.curveTo(s * 0.62, s * 0.06, s * 0.82, s * 0.22);
    g.curveTo(s * 0.98, s * 0.5, s / 2, s * 0.88);
    g.endFill();
}

// An arc with a needle, made of strokes alone; the second moveTo lifts the pen so that the needle
// is not joined to the arc.
void drawCheckUp(Graphics& g, double s) {
    g.lineStyle(s / 10, ICON_COLOR);
    g.moveTo(s * 0.1, s * 0.7);
    g.curveTo(s * 0.1, s * 0.2, s / 2, s * 0.2);
    g.curveTo(s * 0.9, s * 0.2, s * 0.9, s * 0.7);
    g.moveTo(s / 2, s * 0.7);
    g.lineTo(s * 0.72, s * 0.38);
    g.lineStyle();
}

// Eight circles, 45 degrees apart, overlap the rim of the central disc and form the teeth. The
// translucent black hub must come last to show on top of the disc.
void drawSettings(Graphics& g, double s) {
    g.beginFill(ICON_COLOR);
    for (int tooth = 0; tooth < 8; ++tooth) {
        const double angle = tooth * 3.14159265358979 / 4;
        g.drawCircle(s / 2 + std::cos(angle) * s * 0.36, s / 2 + std::sin(angle) * s * 0.36, s * 0.09);
    }
    g.drawCircle(s / 2, s / 2, s * 0.34);
    g.endFill();
    g.beginFill(0x000000, 0.6);
    g.drawCircle(s / 2, s / 2, s * 0.13);
    g.endFill();
}

}  // namespace

platform::ImageSource TabIcons::of(int tabIndex) {
    std::function<void(Graphics&, double)> draw;
    switch (tabIndex) {
        case Tabs::HELP: draw = drawHelp; break;
        case Tabs::HISTORY: draw = drawHistory; break;
        case Tabs::MEASURE: draw = drawMeasure; break;
        case Tabs::CHECKUP: draw = drawCheckUp; break;
        case Tabs::SETTINGS: draw = drawSettings; break;
        default: return {};
    }
    // Drawn anew at the size shown, one picture serves every density.
    return platform::ImageSource::single([draw] {
        // The icon is square, so the width alone serves as the side.
        return std::make_shared<platform::DrawnPicture>(ICON_SIZE, ICON_SIZE,
                                                        [draw](Graphics& g, double width, double) { draw(g, width); });
    });
}
