/*
 * Resizes and tints one picture on each layout and draws an invisible rectangle beneath it to
 * catch touches. The picture is made in createChildren(), which must have run before the first
 * layout.
 */
#include "platform/views/HSliderTrackSkin.hpp"

#include "platform/views/DrawnPicture.hpp"
#include "platform/views/StockPictures.hpp"

namespace platform {

void HSliderTrackSkin::createChildren() {
    _picture = StockPictures::sliderTrack();
    _picture->setMouseEnabled(false);
    addChild(_picture);
}

void HSliderTrackSkin::measure() {
    setMeasuredSize(100, 9);
    setMeasuredMinSize(9, 9);
}

void HSliderTrackSkin::updateDisplayList(double width, double height) {
    setPictureSize(*_picture, width, height);
    const uint32_t chrome = getStyleColor("chromeColor", 0xDDDDDD);
    ColorTransform tint;
    // Each channel becomes a factor from 0 to 1: 0xDD is 221, and 221 / 255 is about 0.87.
    tint.redMultiplier = ((chrome >> 16) & 0xFF) / 255.0;
    tint.greenMultiplier = ((chrome >> 8) & 0xFF) / 255.0;
    tint.blueMultiplier = (chrome & 0xFF) / 255.0;
    _picture->setColorTransform(tint);
    // The whole track takes touches, whatever the picture's shape.
    graphics().clear();
    graphics().fillRect(0, 0, width, height, 0xFFFFFF, 0);
}

}  // namespace platform
