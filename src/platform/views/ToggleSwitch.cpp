/*
 * The thumb is moved by code, by a drag or by a tween, and all three end in setThumbPosition,
 * which clamps the value, places the part and announces the move. A press is followed by the
 * tracker, and each way it can end calls letGo, which settles the selection and starts the slide.
 * A new press or a selection from code first stops a slide still running, so two sources never
 * move the thumb at once.
 */
#include "platform/views/ToggleSwitch.hpp"

#include "platform/display/PointerEvent.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/views/ToggleSwitchBaseSkin.hpp"
#include "platform/views/ViewEvents.hpp"

#include <algorithm>

namespace platform {

// The number is never read; its address identifies this switch's tweens so that they can be
// stopped.
ToggleSwitch::ToggleSwitch() : _tweenTarget(std::make_shared<int>(0)) {
    setMouseChildren(false);
    addEventListener(PointerEvent::POINTER_DOWN, [this](const Event& event) { onPointerDown(event); });
}

ToggleSwitch::~ToggleSwitch() { Tween::killTweensOf(_tweenTarget.get()); }

std::shared_ptr<Skin> ToggleSwitch::createDefaultSkin() const { return std::make_shared<ToggleSwitchBaseSkin>(); }

void ToggleSwitch::setSelected(bool selected) {
    Tween::killTweensOf(_tweenTarget.get());
    _selected = selected;
    setThumbPosition(selected ? 1 : 0);
    invalidateSkinState();
}

std::string ToggleSwitch::getCurrentSkinState() const {
    // Disabled takes precedence over a press still held.
    std::string state = !enabled() ? "disabled" : _pressed ? "down" : "up";
    return _selected ? state + "AndSelected" : state;
}

void ToggleSwitch::partsAttached() { positionThumb(); }

void ToggleSwitch::updateDisplayList(double width, double height) {
    SkinnableComponent::updateDisplayList(width, height);
    // The track or thumb may have changed size, so the thumb is placed again from its stored
    // position.
    positionThumb();
}

double ToggleSwitch::travel() const {
    auto track = skin() ? skin()->part("track") : nullptr;
    auto thumb = skin() ? skin()->part("thumb") : nullptr;
    // Zero when there is no skin, when a part is missing or when the thumb is wider than the
    // track.
    return track && thumb ? std::max(0.0, track->width() - thumb->width()) : 0;
}

void ToggleSwitch::positionThumb() {
    auto track = skin() ? skin()->part("track") : nullptr;
    auto thumb = skin() ? skin()->part("thumb") : nullptr;
    // With a track at x = 0, 100 wide, and a thumb 40 wide, travel is 60 and position 0.5 gives x
    // = 30.
    if (track && thumb) thumb->setX(track->x() + _thumbPosition * travel());
}

void ToggleSwitch::setThumbPosition(double position) {
    position = std::clamp(position, 0.0, 1.0);
    // An unchanged position sends no event.
    if (position == _thumbPosition) return;
    _thumbPosition = position;
    positionThumb();
    dispatchEvent(Event(ViewEvents::THUMB_POSITION_CHANGE));
}

void ToggleSwitch::slideTo(double position) {
    // The tween's callbacks hold the switch weakly, so a running slide does not keep it alive.
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<ToggleSwitch>(weak.lock()); };
    Tween::animate(_tweenTarget,
                   {{"thumbPosition",
                     [self] { auto s = self(); return s ? s->_thumbPosition : 0.0; },
                     [self](double p) { if (auto s = self()) s->setThumbPosition(p); }, position}},
                   SLIDE_DURATION_MS);
}

void ToggleSwitch::onPointerDown(const Event& event) {
    if (!enabled()) return;
    Tween::killTweensOf(_tweenTarget.get());
    _pressed = true;
    _pressPoint = globalToLocal(static_cast<const PointerEvent&>(event).stagePoint());
    // Drags are measured from the position at the press, so a thumb caught in mid-slide does not
    // jump to the pointer.
    _pressPosition = _thumbPosition;
    invalidateSkinState();
    _tracker.begin(
        *this,
        [this](Point p) {
            const Point local = globalToLocal(p);
            const auto gesture = _tracker.follow(_pressPoint, local, PointerTracker::Axis::Horizontal);
            if (gesture == PointerTracker::Gesture::Across) {
                // Neither a tap nor a slide of the thumb.
                _tracker.end();
                // Passing the current selection sends the thumb back to its end without a CHANGE.
                return letGo(_selected);
            }
            // The check avoids dividing by zero. With a travel of 60, a pull of 45 to the right
            // from position 0 gives 0.75.
            if (gesture == PointerTracker::Gesture::Drag && travel() > 0)
                setThumbPosition(_pressPosition + (local.x - _pressPoint.x) / travel());
        },
        [this](Point) {
            // After a drag the nearer end wins, with exactly 0.5 counting as on; otherwise the
            // release toggles.
            letGo(_tracker.gesture() == PointerTracker::Gesture::Drag ? _thumbPosition >= 0.5 : !_selected);
        },
        [this] { letGo(_selected); });
}

void ToggleSwitch::letGo(bool selected) {
    _pressed = false;
    const bool wasSelected = _selected;
    _selected = selected;
    invalidateSkinState();
    slideTo(_selected ? 1 : 0);
    // Sent as the slide starts, without waiting for it to finish, and not at all when a drag ends
    // on the side it began.
    if (_selected != wasSelected) dispatchEvent(Event(ViewEvents::CHANGE));
}

}  // namespace platform
