/*
 * Sets tight paddings and the icon placement once at construction, then paints each tab's
 * background according to the name of its current state.
 */
#include "platform/views/TabBarButtonSkin.hpp"

namespace platform {

TabBarButtonSkin::TabBarButtonSkin() {
    layoutPaddingLeft = layoutPaddingRight = 0;
    layoutPaddingTop = 3;
    layoutPaddingBottom = 4;
    layoutGap = 0;
    measuredDefaultWidth = 0;
    measuredDefaultHeight = 0;
    setStyle("iconPlacement", std::string("top"));
}

void TabBarButtonSkin::drawBackground(double width, double height) {
    graphics().fillRect(0, 0, width, height, 0xFFFFFF, 0);
    // Matching part of the name covers the up, down and disabled selected states alike.
    if (currentState().find("Selected") != std::string::npos) {
        graphics().fillRect(0, height - 3, width, 3, getStyleColor("selectionColor", 0x33B5E5));
    }
}

}  // namespace platform
