/*
 * Draws a toggle switch on two child components, made and registered as parts by createChildren.
 * Each layout pass clears and redraws both from the current state, then hands over to the host
 * switch to position the thumb.
 */
#include "platform/views/ToggleSwitchBaseSkin.hpp"

#include "platform/views/ToggleSwitch.hpp"

#include <algorithm>

namespace platform {

ToggleSwitch* ToggleSwitchBaseSkin::toggleSwitch() const { return dynamic_cast<ToggleSwitch*>(hostComponent()); }

void ToggleSwitchBaseSkin::createChildren() {
    track = addElement(std::make_shared<UIComponent>());
    thumb = addElement(std::make_shared<UIComponent>());
    setPart("track", track);
    setPart("thumb", thumb);
}

void ToggleSwitchBaseSkin::measure() {
    setMeasuredSize(60, 27);
    setMeasuredMinSize(27, 27);
}

void ToggleSwitchBaseSkin::updateDisplayList(double width, double height) {
    const bool on = currentState().find("Selected") != std::string::npos;
    // The pill is at most 27 high and centred: a height of 47 gives h = 27 and y = 10, a height of
    // 20 gives h = 20 and y = 0.
    const double h = std::min(height, 27.0), y = (height - h) / 2;
    track->moveTo(0, y);
    track->setLayoutSize(width, h);
    track->graphics().clear();
    track->graphics().beginFill(on ? getStyleColor("accentColor", 0x33B5E5) : getStyleColor("chromeColor", 0xDDDDDD));
    track->graphics().drawRoundRect(0, 0, width, h, h);
    track->graphics().endFill();
    thumb->setLayoutSize(h, h);
    thumb->setY(y);
    thumb->graphics().clear();
    thumb->graphics().beginFill(0xFFFFFF);
    thumb->graphics().lineStyle(1, 0x000000, 0.3);
    thumb->graphics().drawCircle(h / 2, h / 2, h / 2 - 1);
    thumb->graphics().endFill();
    setAlpha(currentState().rfind("disabled", 0) == 0 ? 0.5 : 1);
    // Comes last, when track and thumb have their new sizes; skipped when the host is no
    // ToggleSwitch.
    if (auto* host = toggleSwitch()) host->positionThumb();
}

}  // namespace platform
