#include "controlskins/ActionContentButtonBarButtonSkin.hpp"

void ActionContentButtonBarButtonSkin::drawBackground(double width, double height) {
    const bool selected = currentState().find("Selected") != std::string::npos;
    drawSegment(width, height, selected ? getStyleColor("selectionColor", 0x33B5E5) : getStyleColor("chromeColor", 0xDDDDDD), 1);
}

void ActionContentButtonBarButtonSkin::layoutContents(double width, double height) {
    ButtonBarButtonSkin::layoutContents(width, height);
    labelDisplay()->setY(0);
    if (labelDisplayShadow()) labelDisplayShadow()->setY(1);
}
