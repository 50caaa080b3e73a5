/*
 * Paints the background and stretches one navigator over the whole area; createChildren has to run
 * first, since measuring and layout dereference the navigator it makes.
 */
#include "platform/views/ViewNavigatorApplicationSkin.hpp"

namespace platform {

void ViewNavigatorApplicationSkin::createChildren() {
    _navigator = addElement(std::make_shared<ViewNavigator>());
    setPart("navigator", _navigator);
}

void ViewNavigatorApplicationSkin::measure() {
    setMeasuredSize(_navigator->preferredWidth(), _navigator->preferredHeight());
    // A zero minimum keeps the navigator's preferred size from becoming a lower limit.
    setMeasuredMinSize(0, 0);
}

void ViewNavigatorApplicationSkin::updateDisplayList(double width, double height) {
    graphics().clear();
    graphics().fillRect(0, 0, width, height, getStyleColor("backgroundColor", 0xFFFFFF), getStyleNumber("backgroundAlpha", 1));
    _navigator->moveTo(0, 0);
    _navigator->setLayoutSize(width, height);
}

}  // namespace platform
