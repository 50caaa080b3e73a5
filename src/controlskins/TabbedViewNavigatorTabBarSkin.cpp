/*
 * Builds the tabs with one skin for all positions and paints the bar's background behind them. The
 * factories are set before the base skin creates the children, and only where none has been given.
 */
#include "controlskins/TabbedViewNavigatorTabBarSkin.hpp"

#include "controlskins/TabbedViewNavigatorTabBarTabSkin.hpp"
#include "platform/render/Matrix.hpp"
#include "platform/views/ButtonBarButton.hpp"
#include "platform/views/ColorAdjust.hpp"

#include <cmath>

void TabbedViewNavigatorTabBarSkin::createChildren() {
    auto tab = [] {
        auto button = std::make_shared<platform::ButtonBarButton>();
        button->setSkin(std::make_shared<TabbedViewNavigatorTabBarTabSkin>());
        return button;
    };
    if (!firstButton) firstButton = tab;
    if (!middleButton) middleButton = tab;
    if (!lastButton) lastButton = tab;
    ButtonBarSkin::createChildren();
}

void TabbedViewNavigatorTabBarSkin::updateDisplayList(double width, double height) {
    using platform::ColorAdjust;
    const uint32_t chrome = getStyleColor("chromeColor", 0xDDDDDD);
    const double alpha = getStyleNumber("backgroundAlpha", 1);
    platform::Graphics& g = graphics();
    g.clear();
    // The stop 125 occurs twice, which makes a hard step at about half the height: from 15 to 10 %
    // lighter above it, plain chrome below.
    g.beginGradientFill(platform::GradientType::Linear,
                        {ColorAdjust::lighten(chrome, 15), ColorAdjust::lighten(chrome, 10), chrome, chrome},
                        {alpha, alpha, alpha, alpha}, {0, 125, 125, 255},
                        platform::Matrix::gradientBox(width, height, M_PI / 2));
    g.drawRect(0, 0, width, height);
    g.endFill();
    g.lineStyle(borderWeight, 0x000000, 0.2);
    // A line is centred on its coordinate, so at a thickness of 1 y = 0.5 fills exactly the first
    // pixel row, and the light line at 1.5 the second.
    g.moveTo(0, 0.5);
    g.lineTo(width, 0.5);
    g.lineStyle(borderWeight, 0xFFFFFF, 0.2);
    g.moveTo(0, 1.5);
    g.lineTo(width, 1.5);
    g.lineStyle();
    ButtonBarSkin::updateDisplayList(width, height);
}
