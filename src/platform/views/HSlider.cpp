/*
 * Holds a value within bounds and steps, and converts between it and the x position of the skin's
 * thumb. Values from code go through setValue, those from the pointer through userValue, which
 * reports whether anything changed so that CHANGE is sent only then. Both pass nearestValid and
 * end in positionThumb. The tracker's callbacks use the press point and grab offset stored at the
 * press.
 */
#include "platform/views/HSlider.hpp"

#include "platform/display/PointerEvent.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/HSliderBaseSkin.hpp"
#include "platform/views/ViewEvents.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

HSlider::HSlider() {
    addEventListener(PointerEvent::POINTER_DOWN, [this](const Event& event) { onPointerDown(event); });
}

std::shared_ptr<Skin> HSlider::createDefaultSkin() const { return std::make_shared<HSliderBaseSkin>(); }

// Looked up through the skin at each call, so it follows the current skin; null without one.
std::shared_ptr<Button> HSlider::thumb() const { return skin() ? skin()->partAs<Button>("thumb") : nullptr; }

std::shared_ptr<Button> HSlider::track() const { return skin() ? skin()->partAs<Button>("track") : nullptr; }

void HSlider::setMinimum(double minimum) {
    _minimum = minimum;
    // Fits the current value to the new bound at once. Order matters to callers: from the default
    // 0..10, setValue(50) followed by setMaximum(100) leaves 10.
    setValue(_value);
}

void HSlider::setMaximum(double maximum) {
    _maximum = maximum;
    setValue(_value);
}

void HSlider::setStepSize(double step) {
    _stepSize = std::max(0.0, step);
    setValue(_value);
}

double HSlider::nearestValid(double value) const {
    // std::clamp requires its low limit not to exceed the high one, which can happen while the
    // bounds are set one by one; the value is then the minimum.
    const double high = std::max(_minimum, _maximum);
    value = std::clamp(value, _minimum, high);
    // Steps count from the minimum, and the maximum stays reachable even off the grid: for 0..10
    // in steps of 4, 10 rounds to 12 and is cut back to 10, while 9 becomes 8.
    if (_stepSize > 0) value = std::min(high, _minimum + std::round((value - _minimum) / _stepSize) * _stepSize);
    return value;
}

void HSlider::setValue(double value) {
    _value = nearestValid(value);
    positionThumb();
}

bool HSlider::userValue(double value) {
    value = nearestValid(value);
    // Pointer moves within the same step end here, without moving the thumb or causing a CHANGE.
    if (value == _value) return false;
    _value = value;
    positionThumb();
    return true;
}

void HSlider::positionThumb() {
    auto thumbPart = thumb();
    auto trackPart = track();
    // Before a skin is attached the value is still kept; partsAttached places the thumb later.
    if (!thumbPart || !trackPart) return;
    const double range = _maximum - _minimum;
    const double travel = std::max(0.0, trackPart->layoutWidth() - thumbPart->layoutWidth());
    // A track of 200 and a thumb of 20 leave a travel of 180, so value 5 of 0..10 puts the thumb
    // 90 right of the track's x. An empty range puts it at the start instead of dividing by zero.
    const double fraction = range > 0 ? (_value - _minimum) / range : 0;
    thumbPart->setX(trackPart->x() + fraction * travel);
    dispatchEvent(Event(ViewEvents::THUMB_MOVE));
}

// The inverse of positionThumb. The result may lie outside the bounds when the pointer leaves the
// track; userValue brings it back.
double HSlider::valueAtThumbX(double thumbX) const {
    auto thumbPart = thumb();
    auto trackPart = track();
    const double travel = std::max(0.0, trackPart->layoutWidth() - thumbPart->layoutWidth());
    if (travel <= 0) return _minimum;
    return _minimum + (thumbX - trackPart->x()) / travel * (_maximum - _minimum);
}

void HSlider::updateDisplayList(double width, double height) {
    SkinnableComponent::updateDisplayList(width, height);
    // Comes after the base pass because the thumb's place is computed from the parts' layout
    // widths.
    positionThumb();
}

void HSlider::partsAttached() { positionThumb(); }

void HSlider::onPointerDown(const Event& event) {
    auto thumbPart = thumb();
    if (!enabled() || !thumbPart || !track()) return;
    const auto& pointer = static_cast<const PointerEvent&>(event);
    _pressPoint = globalToLocal(pointer.stagePoint());
    DisplayObject* hit = pointer.hitTarget();
    // A press on the thumb holds it where it was taken; anywhere else on the slider (the track,
    // whatever a skin lays over it) brings the thumb's centre under the pointer.
    const bool onThumb = hit && (hit == thumbPart.get() || thumbPart->contains(hit));
    // Pressing at 95 on a thumb at 90 stores 5, so moving to 105 asks for a thumb at 100 and the
    // thumb does not jump.
    _grabOffset = onThumb ? _pressPoint.x - thumbPart->x() : thumbPart->layoutWidth() / 2;
    _tracker.begin(
        *this,
        [this](Point p) {
            const Point local = globalToLocal(p);
            // The thumb's own press goes on: it shows the thumb held.
            const auto gesture = _tracker.follow(_pressPoint, local, PointerTracker::Axis::Horizontal,
                                                 PointerTracker::Claim::FromContainers);
            if (gesture == PointerTracker::Gesture::Across) return _tracker.end();  // no move of the slider's
            if (gesture == PointerTracker::Gesture::Drag && userValue(valueAtThumbX(local.x - _grabOffset)))
                dispatchEvent(Event(ViewEvents::CHANGE));
        },
        [this](Point) {
            // A tap on the thumb leaves the value; one on the track moves it there.
            const bool changed = _tracker.gesture() == PointerTracker::Gesture::Tap &&
                                 userValue(valueAtThumbX(_pressPoint.x - _grabOffset));
            // Holds the slider alive through both events, in case a CHANGE listener releases the
            // last other reference to it.
            auto keep = weak_from_this().lock();
            if (changed) dispatchEvent(Event(ViewEvents::CHANGE));
            dispatchEvent(Event(ViewEvents::CHANGE_END));
        });
}

}  // namespace platform
