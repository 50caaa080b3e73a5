/*
 * Redraws a picture through a stored callback at each display update, and offers a helper that
 * sizes any display object, by layout or by scaling.
 */
#include "platform/views/DrawnPicture.hpp"

namespace platform {

DrawnPicture::DrawnPicture(double naturalWidth, double naturalHeight, Draw draw)
    : _naturalWidth(naturalWidth), _naturalHeight(naturalHeight), _draw(std::move(draw)) {
    setLayoutSize(naturalWidth, naturalHeight);
}

void DrawnPicture::measure() {
    setMeasuredSize(_naturalWidth, _naturalHeight);
    setMeasuredMinSize(0, 0);
}

void DrawnPicture::updateDisplayList(double width, double height) {
    // Without clearing, each redraw would add to the previous drawing.
    graphics().clear();
    if (_draw) _draw(graphics(), width, height);
}

void setPictureSize(DisplayObject& picture, double width, double height) {
    if (auto* component = dynamic_cast<UIComponent*>(&picture)) {
        component->setLayoutSize(width, height);
        if (!component->initialized()) component->initialize();
        return;
    }
    // Bounds are taken at scale 1; a natural width of 50 asked to be 100 then gets scale 2. Empty
    // bounds stop here, which avoids dividing by zero.
    picture.setScale(1);
    const Rectangle natural = picture.getBounds(&picture);
    if (natural.isEmpty()) return;
    picture.setScaleX(width / natural.width);
    picture.setScaleY(height / natural.height);
}

}  // namespace platform
