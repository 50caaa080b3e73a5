/*
 * Each picture is a DrawnPicture given two numbers and a drawing callback, and the callback works
 * out its shapes from the width and height it receives. Stroke widths and fixed insets therefore
 * stay the same while the shape stretches. The callbacks capture nothing, so the pictures share no
 * state. Both button borders start from the same outline helper and add their own detail on top.
 */
#include "platform/views/StockPictures.hpp"

#include "platform/render/Matrix.hpp"
#include "platform/views/DrawnPicture.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The path is inset by half the stroke width so the line stays inside the bounds: at w = 32 it
// runs from 0.5 to 31.5 and the stroke covers 0 to 32.
void outline(Graphics& g, double w, double h) {
    g.lineStyle(1, 0x000000, 0.3, true);
    g.drawRoundRect(0.5, 0.5, std::max(0.0, w - 1), std::max(0.0, h - 1), 10);
    // Ends the stroke, so that shapes a caller draws next do not inherit it.
    g.lineStyle();
}
}  // namespace

std::shared_ptr<DisplayObject> StockPictures::buttonUpBorder() {
    return std::make_shared<DrawnPicture>(32, 43, [](Graphics& g, double w, double h) {
        outline(g, w, h);
        g.lineStyle(1, 0xFFFFFF, 0.4, true);
        g.moveTo(5, 1.5);
        // Below a width of 10 the end would fall left of the start, so the line shrinks to a point
        // at x = 5.
        g.lineTo(std::max(5.0, w - 5), 1.5);
        g.lineStyle();
    });
}

std::shared_ptr<DisplayObject> StockPictures::buttonDownBorder() {
    return std::make_shared<DrawnPicture>(32, 43, [](Graphics& g, double w, double h) {
        outline(g, w, h);
        // The quarter turn makes the gradient run downwards, fading out within the top 6 units at
        // most.
        g.beginGradientFill(GradientType::Linear, {0x000000, 0x000000}, {0.25, 0}, {0, 255},
                            Matrix::gradientBox(w, std::min(h, 6.0), M_PI / 2));
        g.drawRoundRect(1, 1, std::max(0.0, w - 2), std::min(h - 2, 6.0), 10);
        g.endFill();
    });
}

std::shared_ptr<DisplayObject> StockPictures::toggleSwitchContentShadow() {
    return std::make_shared<DrawnPicture>(60, 25, [](Graphics& g, double w, double h) {
        // Ratio 128 of 255 puts the clear end at about half the height, near 12.5 for a height of
        // 25.
        g.beginGradientFill(GradientType::Linear, {0x000000, 0x000000}, {0.35, 0}, {0, 128},
                            Matrix::gradientBox(w, h, M_PI / 2));
        g.drawRoundRect(0, 0, w, h, h);
        g.endFill();
    });
}

std::shared_ptr<DisplayObject> StockPictures::sliderTrack() {
    return std::make_shared<DrawnPicture>(100, 9, [](Graphics& g, double w, double h) {
        g.beginFill(0xFFFFFF);
        g.drawRoundRect(0, 0, w, h, h);
        g.endFill();
        g.lineStyle(1, 0x000000, 0.25, true);
        g.drawRoundRect(0.5, 0.5, std::max(0.0, w - 1), std::max(0.0, h - 1), h);
    });
}

std::shared_ptr<DisplayObject> StockPictures::actionBarBackground() {
    return std::make_shared<DrawnPicture>(320, 43, [](Graphics& g, double w, double h) {
        g.beginGradientFill(GradientType::Linear, {0x4C4C4C, 0x262626}, {1, 1}, {0, 255},
                            Matrix::gradientBox(w, h, M_PI / 2));
        g.drawRect(0, 0, w, h);
        g.endFill();
        g.lineStyle(1, 0xFFFFFF, 0.15, true);
        // At y = 0.5 the one-unit line covers exactly the top row, 0 to 1.
        g.moveTo(0, 0.5);
        g.lineTo(w, 0.5);
    });
}

}  // namespace platform
