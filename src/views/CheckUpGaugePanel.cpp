/*
 * A vertical group that redraws its own translucent rounded background at each layout, then lets
 * the base class do its part.
 */
#include "views/CheckUpGaugePanel.hpp"

namespace {
constexpr uint32_t BACKGROUND_COLOR = 0x2B2B2B;
constexpr double BACKGROUND_ALPHA = 0.9, CORNER_SIZE = 16;
}  // namespace

CheckUpGaugePanel::CheckUpGaugePanel() : Group(Layout::Vertical) {
    horizontalAlign = "center";
    paddingLeft = paddingRight = 10;
    paddingTop = paddingBottom = 4;
    gap = 0;
}

void CheckUpGaugePanel::updateDisplayList(double width, double height) {
    // Without this, fills would pile up: two layers at 0.9 already give 0.99.
    graphics().clear();
    graphics().beginFill(BACKGROUND_COLOR, BACKGROUND_ALPHA);
    graphics().drawRoundRect(0, 0, width, height, CORNER_SIZE, CORNER_SIZE);
    graphics().endFill();
    Group::updateDisplayList(width, height);
}
