/*
 * Scrolls one content component by moving it up under a clip shape. Drags, wheel turns and calls
 * from code all go through setVerticalScrollPosition, which clamps the position, moves the
 * content, places the indicator and sends SCROLL. A layout pass sizes the clip and the content,
 * then clamps the position again. The range follows from the content's preferred height and the
 * scroller's laid-out height, so it can change without any scrolling.
 */
#include "platform/views/Scroller.hpp"

#include "platform/display/PointerEvent.hpp"
#include "platform/display/WheelEvent.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/views/ViewEvents.hpp"

#include <algorithm>

namespace platform {

namespace {
constexpr double indicatorWidth = 4, indicatorInset = 2, indicatorMinLength = 24;
constexpr uint32_t indicatorColor = 0xC0C0C0;
}  // namespace

Scroller::Scroller() : _clip(std::make_shared<Shape>()), _indicator(std::make_shared<Shape>()) {
    addChild(_clip);
    // Above the content, which setContent puts first.
    addChild(_indicator);
    _indicator->setAlpha(0);
    _indicator->setVisible(false);
    _indicator->setMouseEnabled(false);
    addEventListener(PointerEvent::POINTER_DOWN, [this](const Event& event) { onPointerDown(event); });
    addEventListener(WheelEvent::MOUSE_WHEEL, [this](const Event& event) { onWheel(event); });
}

void Scroller::setContent(std::shared_ptr<UIComponent> content) {
    // The old content may have left this parent in the meantime, so it is removed only while it is
    // still a child.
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
    // Content 600 high in a viewport of 200 gives 400; content that fits gives 0.
    return _content ? std::max(0.0, _content->preferredHeight() - layoutHeight()) : 0;
}

void Scroller::setVerticalScrollPosition(double position) {
    position = std::clamp(position, 0.0, maxVerticalScrollPosition());
    // Compared after clamping, so a push against either end sends no SCROLL.
    if (position == _position) return;
    _position = position;
    if (_content) _content->setY(-_position);
    placeScrollIndicator();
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
    if (_content) {
        _content->setLayoutSize(width, _content->preferredHeight());
        // The content may have shrunk or the viewport grown since the last layout; this correction
        // sends no SCROLL.
        _position = std::clamp(_position, 0.0, maxVerticalScrollPosition());
        _content->moveTo(0, -_position);
    }
    placeScrollIndicator();
}

void Scroller::flashScrollIndicator() {
    _indicator->setAlpha(1);
    Tween::to(_indicator, {{"alpha", 0}}, INDICATOR_FADE_MS,
              {.delayMs = INDICATOR_SHOWN_MS, .easing = Easings::linear, .onComplete = nullptr});
    invalidateDisplayList();
}

void Scroller::placeScrollIndicator() {
    const double viewport = layoutHeight(), maxPosition = maxVerticalScrollPosition();
    _indicator->setVisible(maxPosition > 0);
    // Nothing to scroll, and the placement below divides by maxPosition.
    if (maxPosition <= 0) return;
    const double track = viewport - 2 * indicatorInset;
    // With a viewport of 200 and content of 600, the track is 196 and the bar 196 * 200 / 600,
    // about 65; at position 200 of 400 its top is at about 2 + 131 / 2 = 67. A track shorter than
    // the minimum length caps the bar.
    const double length = std::min(track, std::max(indicatorMinLength, track * viewport / (viewport + maxPosition)));
    _indicator->graphics().clear();
    _indicator->graphics().beginFill(indicatorColor);
    _indicator->graphics().drawRoundRect(0, 0, indicatorWidth, length, indicatorWidth, indicatorWidth);
    _indicator->graphics().endFill();
    _indicator->moveTo(layoutWidth() - indicatorInset - indicatorWidth,
                       indicatorInset + (track - length) * _position / maxPosition);
}

void Scroller::onPointerDown(const Event& event) {
    if (!enabled() || !_content) return;
    _pressPoint = globalToLocal(static_cast<const PointerEvent&>(event).stagePoint());
    _pressPosition = _position;
    // Each move is measured from the press, not from the move before: pressed at y 100 with
    // position 50, a drag to y 70 gives 50 - (70 - 100) = 80. No release callback is needed, as
    // the content stays where the drag left it.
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
