/*
 * Shows one of two picture objects made from the same bitmap name, one for "up" and one for
 * "down". State changes create and swap them; the layout then fits the current one to the skin.
 */
#include "controlskins/HSliderThumbSkin.hpp"

#include "controlskins/SkinDpi.hpp"
#include "controlskins/assets/ControlSkinAssets.hpp"
#include "platform/views/DrawnPicture.hpp"

HSliderThumbSkin::HSliderThumbSkin()
    : _pictureName("HSliderThumbSkin_sliderThumb" + std::to_string(SkinDpi::pictureDPI())) {}

void HSliderThumbSkin::stateChanged(const std::string& oldState, const std::string& newState) {
    const bool up = newState == "up", down = newState == "down";
    // Another state leaves the shown picture as it is and does not reach the base skin.
    if (!up && !down) return;
    auto& shown = up ? _normal : _pressed;
    auto& hidden = up ? _pressed : _normal;
    // Each picture is created the first time its state occurs and is kept for later changes.
    if (!shown) {
        shown = ControlSkinAssets::create(_pictureName);
        // Touches then go to the skin's own area rather than to the picture.
        shown->setMouseEnabled(false);
        addChild(shown);
    }
    shown->setVisible(true);
    if (hidden) hidden->setVisible(false);
    _current = shown;
    platform::Skin::stateChanged(oldState, newState);
}

void HSliderThumbSkin::measure() {
    const double f = SkinDpi::specialDpiFactor();
    setMeasuredSize(thumbImageWidth * f, thumbImageHeight * f);
    setMeasuredMinSize(thumbImageWidth * f, thumbImageHeight * f);
}

void HSliderThumbSkin::updateDisplayList(double width, double height) {
    if (_current) {
        _current->moveTo(0, 0);
        platform::setPictureSize(*_current, width, height);
    }
    graphics().clear();
    // Reaches from -5 to 35 on both axes, whatever the factor. Cleared first, or each layout would
    // add another fill.
    graphics().fillRect(-hitZoneOffset, -hitZoneOffset, hitZoneSideLength, hitZoneSideLength, 0xFFFFFF, 0);
}
