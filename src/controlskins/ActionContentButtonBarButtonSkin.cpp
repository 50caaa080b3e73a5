/*
 * Picks the segment's fill from the name of the current state.
 */
#include "controlskins/ActionContentButtonBarButtonSkin.hpp"

void ActionContentButtonBarButtonSkin::drawBackground(double width, double height) {
    // Matches "Selected" anywhere in the name, with a capital S.
    const bool selected = currentState().find("Selected") != std::string::npos;
    drawSegment(width, height,
                selected ? getStyleColor("selectionColor", 0x33B5E5) : getStyleColor("chromeColor", 0xDDDDDD), 1);
}
