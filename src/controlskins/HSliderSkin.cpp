/*
 * Adds a second track to the base slider skin and keeps its right end on the thumb. It is laid out
 * again with each layout of the skin and with each thumb move the host reports. The listener
 * captures this skin, so it is removed when the host changes and when the skin is destroyed.
 */
#include "controlskins/HSliderSkin.hpp"

#include "controlskins/HSliderThumbSkin.hpp"
#include "platform/views/HSliderTrackSkin.hpp"
#include "platform/views/SkinnableComponent.hpp"
#include "platform/views/ViewEvents.hpp"

#include <algorithm>
#include <cmath>

HSliderSkin::HSliderSkin() {
    thumbSkin = [] { return std::make_shared<HSliderThumbSkin>(); };
    trackSkin = [] { return std::make_shared<platform::HSliderTrackSkin>(); };
    coloredTrackSkinClass = trackSkin;
}

HSliderSkin::~HSliderSkin() {
    if (_listenedHost) _listenedHost->removeEventListener(platform::ViewEvents::THUMB_MOVE, _thumbListener);
}

void HSliderSkin::setHostComponent(platform::SkinnableComponent* host) {
    // The old host must lose its listener before the pointer and the listener's id are
    // overwritten, as both are needed to remove it.
    if (_listenedHost) _listenedHost->removeEventListener(platform::ViewEvents::THUMB_MOVE, _thumbListener);
    _listenedHost = host;
    if (host) {
        _thumbListener = host->addEventListener(platform::ViewEvents::THUMB_MOVE, [this](const platform::Event&) {
            layoutColoredTrack();
        });
    }
    platform::HSliderBaseSkin::setHostComponent(host);
}

void HSliderSkin::createChildren() {
    // The base creates the thumb, whose index is needed below.
    platform::HSliderBaseSkin::createChildren();
    _coloredTrack = std::make_shared<platform::Button>();
    _coloredTrack->setSkin(coloredTrackSkinClass());
    // Above the track, below the thumb.
    addElementAt(_coloredTrack, getChildIndex(*thumb()));
}

void HSliderSkin::updateDisplayList(double width, double height) {
    platform::HSliderBaseSkin::updateDisplayList(width, height);
    track()->setStyle("chromeColor", static_cast<double>(TRACK_COLOR));
    // Read from the host again in each layout, so that a changed chrome colour is taken over.
    if (hostComponent()) _coloredTrack->setStyle("chromeColor", hostComponent()->getStyle("chromeColor"));
    layoutColoredTrack();
}

void HSliderSkin::layoutColoredTrack() {
    // The listener is added with the host, so a thumb move may come before the children exist.
    if (!_coloredTrack) return;
    const double trackHeight = track()->preferredHeight();
    const double skinHeight = std::trunc(std::max({thumb()->preferredHeight(), trackHeight, layoutHeight()}));
    // With a height of 24 and a track of 9, (24 - 9) / 2 = 7.5 rounds to 8; max keeps a negative
    // offset out.
    const double y = std::max(std::round((skinHeight - trackHeight) / 2), 0.0);
    // A thumb at 50.6 that is 24 wide ends at 74.6, cut to 74.
    const double right = std::trunc(thumb()->x() + thumb()->layoutWidth());
    _coloredTrack->moveTo(0, y);
    _coloredTrack->setLayoutSize(right, trackHeight);
}
