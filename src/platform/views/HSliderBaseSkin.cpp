/*
 * Creates the two buttons of a slider and places them, each a Button that wears a skin of its own.
 * createChildren() has to run first, as measure() and updateDisplayList() use both buttons without
 * a check. Of the thumb's position this skin sets only y; the host's positionThumb() is called for
 * the rest.
 */
#include "platform/views/HSliderBaseSkin.hpp"

#include "platform/views/HSlider.hpp"
#include "platform/views/HSliderThumbBaseSkin.hpp"
#include "platform/views/HSliderTrackSkin.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

HSlider* HSliderBaseSkin::slider() const { return dynamic_cast<HSlider*>(hostComponent()); }

void HSliderBaseSkin::createChildren() {
    _track = std::make_shared<Button>();
    _track->setSkin(trackSkin ? trackSkin() : std::make_shared<HSliderTrackSkin>());
    _thumb = std::make_shared<Button>();
    _thumb->setSkin(thumbSkin ? thumbSkin() : std::make_shared<HSliderThumbBaseSkin>());
    addElement(_track);
    addElement(_thumb);
    setPart("track", _track);
    setPart("thumb", _thumb);
}

void HSliderBaseSkin::measure() {
    const double h = std::max(_track->preferredHeight(), _thumb->preferredHeight());
    setMeasuredSize(_track->preferredWidth(), h);
    setMeasuredMinSize(_thumb->preferredWidth(), h);
}

void HSliderBaseSkin::updateDisplayList(double width, double height) {
    const double trackH = _track->preferredHeight(), thumbW = _thumb->preferredWidth(), thumbH = _thumb->preferredHeight();
    _track->moveTo(0, std::round((height - trackH) / 2));
    _track->setLayoutSize(width, trackH);
    _thumb->setY(std::round((height - thumbH) / 2));
    _thumb->setLayoutSize(thumbW, thumbH);
    // Comes last, when the thumb has its size for this layout. With no HSlider as host the thumb's
    // x stays as it was.
    if (auto* host = slider()) host->positionThumb();
}

}  // namespace platform
