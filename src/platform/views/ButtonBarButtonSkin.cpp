/*
 * Draws one segment of a button bar and colours its label, both according to whether the state
 * name contains "Selected". The segment's position, fixed at construction, decides which end is
 * rounded. The label's colour is set once the children exist and again at each state change, while
 * the fill is chosen whenever the background is drawn.
 */
#include "platform/views/ButtonBarButtonSkin.hpp"

#include "platform/views/StockPictures.hpp"

#include <algorithm>

namespace platform {

ButtonBarButtonSkin::ButtonBarButtonSkin(Position position) : _position(position) {
    useLabelShadow();
    upBorderSkin = &StockPictures::buttonUpBorder;
    downBorderSkin = &StockPictures::buttonDownBorder;
}

std::string ButtonBarButtonSkin::pictureKind(const std::string& state) const {
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix "down".
    return state.rfind("down", 0) == 0 ? "down" : "up";
}

void ButtonBarButtonSkin::createChildren() {
    // The base creates the label, so it must run before the label can be coloured.
    ButtonSkinBase::createChildren();
    colorLabelFor(currentState());
}

void ButtonBarButtonSkin::stateChanged(const std::string& oldState, const std::string& newState) {
    ButtonSkinBase::stateChanged(oldState, newState);
    colorLabelFor(newState);
}

void ButtonBarButtonSkin::colorLabelFor(const std::string& state) {
    if (!labelDisplay()) return;  // not created yet: createChildren colours it
    // Label::setColorStyleName falls back to `color` when the style is not declared.
    const bool selected = state.find("Selected") != std::string::npos;
    labelDisplay()->setColorStyleName(selected ? "color" : "unselectedLabelColor");
}

void ButtonBarButtonSkin::drawSegment(double width, double height, uint32_t color, double alpha) {
    Graphics& g = graphics();
    // Held to half of each side so that two corners cannot overlap: a radius of 4 on a segment 6
    // high becomes 3.
    const double r = std::min({cornerRadius, width / 2, height / 2});
    const double left = _position == Position::First ? r : 0;
    const double right = _position == Position::Last ? r : 0;
    g.beginFill(color, alpha);
    // The outline runs clockwise from the end of the top left corner; a square end has inset 0 and
    // skips its curves.
    g.moveTo(left, 0);
    g.lineTo(width - right, 0);
    if (right > 0) g.curveTo(width, 0, width, right);
    g.lineTo(width, height - right);
    if (right > 0) g.curveTo(width, height, width - right, height);
    g.lineTo(left, height);
    if (left > 0) g.curveTo(0, height, 0, height - left);
    g.lineTo(0, left);
    if (left > 0) g.curveTo(0, 0, left, 0);
    g.endFill();
}

void ButtonBarButtonSkin::drawBackground(double width, double height) {
    const bool selected = currentState().find("Selected") != std::string::npos;
    drawSegment(width, height, selected ? getStyleColor("selectionColor", 0x33B5E5) : getStyleColor("chromeColor", 0xDDDDDD),
                1);
}

}  // namespace platform
