/*
 * Supplies button factories that make tabs with their own skin, and paints the bar's background
 * before the base class updates its display.
 */
#include "platform/views/TabBarSkin.hpp"

#include "platform/views/ButtonBarButton.hpp"
#include "platform/views/TabBarButtonSkin.hpp"

namespace platform {

void TabBarSkin::createChildren() {
    auto tab = [] {
        auto button = std::make_shared<ButtonBarButton>();
        button->setSkin(std::make_shared<TabBarButtonSkin>());
        return button;
    };
    // Filled in before the base createChildren runs, and only where empty, so a factory set
    // earlier is kept.
    if (!firstButton) firstButton = tab;
    if (!middleButton) middleButton = tab;
    if (!lastButton) lastButton = tab;
    ButtonBarSkin::createChildren();
}

void TabBarSkin::updateDisplayList(double width, double height) {
    graphics().clear();
    graphics().fillRect(0, 0, width, height, getStyleColor("chromeColor", 0xDDDDDD), getStyleNumber("backgroundAlpha", 1));
    ButtonBarSkin::updateDisplayList(width, height);
}

}  // namespace platform
