/*
 * Supplies the base skin with the stock border pictures and a background that depends on the
 * current state.
 */
#include "platform/views/ButtonSkin.hpp"

#include "platform/render/Matrix.hpp"
#include "platform/views/ColorAdjust.hpp"
#include "platform/views/StockPictures.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

ButtonSkin::ButtonSkin() {
    upBorderSkin = &StockPictures::buttonUpBorder;
    downBorderSkin = &StockPictures::buttonDownBorder;
}

void ButtonSkin::drawBackground(double width, double height) {
    const uint32_t chrome = getStyleColor("chromeColor", 0xDDDDDD);
    Graphics& g = graphics();
    if (currentState().rfind("down", 0) == 0) {
        g.beginFill(chrome);
    } else {
        // The quarter turn runs the gradient down the height instead of across the width.
        g.beginGradientFill(GradientType::Linear, {ColorAdjust::lighten(chrome, 10), chrome}, {1, 1}, {0, 127.5},
                            Matrix::gradientBox(width, height, M_PI / 2));
    }
    // Inset by one pixel on each side: a 100 × 43 skin gets a 98 × 41 fill. The clamp keeps a skin
    // under 2 pixels from asking for a negative size.
    g.drawRoundRect(1, 1, std::max(0.0, width - 2), std::max(0.0, height - 2), layoutCornerEllipseSize,
                    layoutCornerEllipseSize);
    g.endFill();
}

}  // namespace platform
