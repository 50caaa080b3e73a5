/*
 * Sets the button's fixed measures and border pictures once, then paints the fill for the current
 * state.
 */
#include "controlskins/CustomButtonSkin.hpp"

#include "platform/render/Matrix.hpp"
#include "platform/views/ColorAdjust.hpp"
#include "platform/views/StockPictures.hpp"

#include <algorithm>
#include <cmath>

CustomButtonSkin::CustomButtonSkin() {
    useLabelShadow();
    upBorderSkin = &platform::StockPictures::buttonDownBorder;
    downBorderSkin = &platform::StockPictures::buttonUpBorder;
    layoutGap = 5;
    layoutPaddingLeft = layoutPaddingRight = layoutPaddingTop = layoutPaddingBottom = 10;
    layoutBorderSize = 1;
    layoutCornerEllipseSize = 10;
    measuredDefaultWidth = 32;
    measuredDefaultHeight = 43;
}

void CustomButtonSkin::drawBackground(double width, double height) {
    const uint32_t chrome = getStyleColor("chromeColor", 0xDDDDDD);
    platform::Graphics& g = graphics();
    if (currentState() == "down") {
        g.beginFill(chrome, 1);
    } else {
        // The stops lie on a scale of 0 to 255, so the gradient ends at 127.5, half the height,
        // and the lower half is plain chrome. The quarter turn makes it run from top to bottom.
        g.beginGradientFill(platform::GradientType::Linear, {platform::ColorAdjust::lighten(chrome, 10), chrome},
                            {1, 1}, {0, 127.5}, platform::Matrix::gradientBox(width, height, M_PI / 2));
    }
    // The inset of 1 on each side matches the border size; max keeps a button narrower than 2 from
    // getting a negative size.
    g.drawRoundRect(1, 1, std::max(0.0, width - 2), std::max(0.0, height - 2), 10, 10);
    g.endFill();
}
