#include "views/settings/SettingsPanel.hpp"

SettingsPanel::SettingsPanel() : Group(Layout::Vertical) {
    setPercentWidth(100);
    paddingLeft = paddingRight = 12;
    paddingTop = paddingBottom = 10;
    gap = 8;
}

void SettingsPanel::updateDisplayList(double width, double height) {
    graphics().clear();
    graphics().beginFill(BACKGROUND_COLOR, BACKGROUND_ALPHA);
    graphics().drawRoundRect(0, 0, width, height, CORNER_SIZE, CORNER_SIZE);
    graphics().endFill();
    Group::updateDisplayList(width, height);
}
