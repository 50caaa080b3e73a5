/*
 * Draws a disc of fixed preferred size, centred in whatever space the layout gives it.
 */
#include "platform/views/HSliderThumbBaseSkin.hpp"

#include "platform/views/ColorAdjust.hpp"

#include <algorithm>

namespace platform {

void HSliderThumbBaseSkin::measure() {
    setMeasuredSize(29, 29);
    setMeasuredMinSize(29, 29);
}

void HSliderThumbBaseSkin::updateDisplayList(double width, double height) {
    const uint32_t chrome = getStyleColor("chromeColor", 0xDDDDDD);
    // A prefix test: every state whose name begins with "down" counts as pressed.
    const bool down = currentState().rfind("down", 0) == 0;
    graphics().clear();
    graphics().lineStyle(1, 0x000000, 0.3);
    graphics().beginFill(down ? ColorAdjust::darken(chrome, 40) : chrome);
    const double r = std::min(width, height) / 2;
    // Half the outline's width is taken off so that the line stays inside: at 29 × 29 the radius
    // is 14.5 - 0.5 = 14.
    graphics().drawCircle(width / 2, height / 2, std::max(0.0, r - 0.5));
    graphics().endFill();
}

}  // namespace platform
