/*
 * Clears and redraws the background at each layout, so old sizes do not pile up, then runs Group's
 * layout.
 */
#include "platform/views/RoundedPanel.hpp"

namespace platform {

void RoundedPanel::updateDisplayList(double width, double height) {
    graphics().clear();
    graphics().beginFill(_fillColor, _fillAlpha);
    graphics().drawRoundRect(0, 0, width, height, _cornerSize, _cornerSize);
    graphics().endFill();
    Group::updateDisplayList(width, height);
}

}  // namespace platform
