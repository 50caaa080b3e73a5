#include "platform/views/Scroller.hpp"

#include "platform/display/PointerEvent.hpp"
#include "platform/display/WheelEvent.hpp"
#include "platform/views/ViewEvents.hpp"

#include <algorithm>

namespace platform {

Scroller::Scroller() : _clip(std::make_shared<Shape>()) {
    addChild(_clip);
    addEventListener(PointerEvent::POINTER_DOWN, [this](const Event& event) { onPointerDown(event); });
    addEventListener(WheelEvent::MOUSE_WHEEL, [this](const Event& event) { onWheel(event); });
}

void Scroller::setContent(std::shared_ptr<UIComponent> content) {
    if (_content && isChild(_content.get())) removeChild(*_content);
    _content = std::move(content);
    _position = 0;
    if (_content) {
        addElementAt(_content, 0);
        _content->setMask(_clip);
    }
    invalidateSize();
    invalidateDisplayList();
}

double Scroller::maxVerticalScrollPosition() const {
    return _content ? std::max(0.0, _content->preferredHeight() - layoutHeight()) : 0;
}

void Scroller::setVerticalScrollPosition(double position) {
    position = std::clamp(position, 0.0, maxVerticalScrollPosition());
    if (position == _position) return;
    _position = position;
    if (_content) _content->setY(-_position);
    dispatchEvent(Event(ViewEvents::SCROLL));
}

void Scroller::measure() {
    setMeasuredSize(_content ? _content->preferredWidth() : 0, _content ? _content->preferredHeight() : 0);
    setMeasuredMinSize(0, 0);
}

void Scroller::updateDisplayList(double width, double height) {
    _clip->graphics().clear();
    _clip->graphics().fillRect(0, 0, width, height, 0);
    // Drags start anywhere in the viewport, over the content's gaps too.
    graphics().clear();
    graphics().fillRect(0, 0, width, height, 0xFFFFFF, 0);
    if (!_content) return;
    _content->setLayoutSize(width, _content->preferredHeight());
    _position = std::clamp(_position, 0.0, maxVerticalScrollPosition());
    _content->moveTo(0, -_position);
}

void Scroller::onPointerDown(const Event& event) {
    if (!enabled() || !_content) return;
    _pressPoint = globalToLocal(static_cast<const PointerEvent&>(event).stagePoint());
    _pressPosition = _position;
    _tracker.begin(
        *this,
        [this](Point p) {
            const Point local = globalToLocal(p);
            if (_tracker.follow(_pressPoint, local, PointerTracker::Axis::Vertical) == PointerTracker::Gesture::Drag)
                setVerticalScrollPosition(_pressPosition - (local.y - _pressPoint.y));
        },
        nullptr);
}

void Scroller::onWheel(const Event& event) {
    if (!enabled() || !_content) return;
    const double before = _position;
    setVerticalScrollPosition(_position + static_cast<const WheelEvent&>(event).deltaY());
    if (_position != before) event.stopPropagation();
}

}  // namespace platform
