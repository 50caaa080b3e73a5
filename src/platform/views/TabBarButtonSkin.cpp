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
    graphics().beginFill(0xFFFFFF, 0);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    if (currentState().find("Selected") != std::string::npos) {
        graphics().beginFill(getStyleColor("selectionColor", 0x33B5E5));
        graphics().drawRect(0, height - 3, width, 3);
        graphics().endFill();
    }
}

}  // namespace platform
