/*
 * Shows a scrolling window onto a list of items, with renderers in use just for the items in view.
 * Drags, the wheel and page turns move it through setScrollPosition(), which clamps, calls
 * showItems() and sends SCROLL. showItems() shifts the content the other way and hands renderers
 * that leave the view to items that enter it; _shown maps item indices to renderers in use and
 * _pool holds hidden ones. With page scrolling on, settle() ends a drag or a touchpad scroll on a
 * page, counting from _pressPosition in both cases.
 */
#include "platform/views/List.hpp"

#include "platform/display/PointerEvent.hpp"
#include "platform/display/WheelEvent.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/views/ViewEvents.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

List::List() : _content(std::make_shared<Sprite>()), _clip(std::make_shared<Shape>()), _tweenTarget(std::make_shared<int>(0)) {
    addChild(_content);
    addChild(_clip);
    _content->setMask(_clip);
    addEventListener(PointerEvent::POINTER_DOWN, [this](const Event& event) { onPointerDown(event); });
    addEventListener(WheelEvent::MOUSE_WHEEL, [this](const Event& event) { onWheel(event); });
}

List::~List() {
    Tween::killTweensOf(_tweenTarget.get());
    if (auto notifier = _provider.notifier.lock()) notifier->removeEventListener(_provider.changeType, _providerListener);
}

void List::setDataProvider(ListDataProvider provider) {
    // Has to come before the assignment below, which overwrites the notifier and the change type
    // needed to remove the listener.
    if (auto notifier = _provider.notifier.lock()) notifier->removeEventListener(_provider.changeType, _providerListener);
    _provider = std::move(provider);
    _selectedIndex = -1;
    listenToProvider();
    refresh();
}

void List::listenToProvider() {
    auto notifier = _provider.notifier.lock();
    if (!notifier) return;
    // A weak pointer, so that the listener does not keep the list alive. The list must already be
    // held by a shared pointer here, or this one is empty and changes go unnoticed.
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    _providerListener = notifier->addEventListener(_provider.changeType, [weak](const Event&) {
        if (auto self = weak.lock()) static_cast<List&>(*self).refresh();
    });
}

size_t List::length() const { return _provider.length ? _provider.length() : 0; }

void List::setItemRenderer(RendererFactory factory) {
    _rendererFactory = std::move(factory);
    for (auto& [index, renderer] : _shown) _content->removeChild(*renderer);
    _shown.clear();
    _pool.clear();
    refresh();
}

void List::setOrientation(Orientation orientation) {
    _orientation = orientation;
    refresh();
}

void List::setItemSize(double size) {
    _itemSize = std::max(0.0, size);
    refresh();
}

void List::refresh() {
    if (_selectedIndex >= static_cast<int>(length())) _selectedIndex = -1;
    // Fewer items can leave the position past the new end; it is pulled back here without a SCROLL
    // event.
    _scrollPosition = std::clamp(_scrollPosition, 0.0, maxScrollPosition());
    showItems(true);
    invalidateSize();
    invalidateDisplayList();
}

double List::viewportLength() const { return _orientation == Orientation::Vertical ? layoutHeight() : layoutWidth(); }

double List::effectiveItemSize() const { return _itemSize > 0 ? _itemSize : viewportLength(); }

double List::maxScrollPosition() const {
    // 10 items of 50 in a viewport of 200 can scroll by 500 - 200 = 300; items that fill less than
    // the viewport, by 0.
    return std::max(0.0, effectiveItemSize() * static_cast<double>(length()) - viewportLength());
}

void List::setScrollPosition(double position) {
    position = std::clamp(position, 0.0, maxScrollPosition());
    // Compared after clamping, so pushing on against an end sends no SCROLL.
    if (position == _scrollPosition) return;
    _scrollPosition = position;
    showItems(false);
    dispatchEvent(Event(ViewEvents::SCROLL));
}

void List::ensureIndexIsVisible(size_t index) {
    // Scrolls by the least that brings the item into view: with size 50, viewport 200 and position
    // 0, item 5 ends at 300, so the position becomes 100.
    const double size = effectiveItemSize();
    const double start = size * static_cast<double>(index);
    if (start < _scrollPosition) {
        setScrollPosition(start);
    } else if (start + size > _scrollPosition + viewportLength()) {
        setScrollPosition(start + size - viewportLength());
    }
}

size_t List::currentPage() const {
    const double page = viewportLength();
    return page > 0 ? static_cast<size_t>(std::lround(_scrollPosition / page)) : 0;
}

// Sends no CHANGE; in this class only a tap, handled in onPointerDown(), does. An index out of
// range clears the selection.
void List::setSelectedIndex(int index) {
    if (index < -1 || index >= static_cast<int>(length())) index = -1;
    _selectedIndex = index;
    for (auto& [i, renderer] : _shown) renderer->setSelected(static_cast<int>(i) == _selectedIndex);
}

std::shared_ptr<ItemRenderer> List::rendererAt(size_t index) const {
    auto found = _shown.find(index);
    return found == _shown.end() ? nullptr : found->second;
}

void List::showItems(bool renderAll) {
    const bool vertical = _orientation == Orientation::Vertical;
    vertical ? _content->setY(-_scrollPosition) : _content->setX(-_scrollPosition);
    const double size = effectiveItemSize();
    const size_t count = length();
    size_t first = 0, last = 0;  // [first, last)
    if (size > 0 && count > 0 && _rendererFactory) {
        first = static_cast<size_t>(std::floor(_scrollPosition / size));
        // With size 50, position 120 and viewport 200, first is 2 and last is ceil(6.4) = 7: items
        // 2 to 6 are shown, the outer two in part.
        last = std::min(count, static_cast<size_t>(std::ceil((_scrollPosition + viewportLength()) / size)));
        // A viewport still at length 0 can give an empty range; one item is shown all the same, so
        // that measure() has a renderer to ask.
        if (last <= first) last = std::min(count, first + 1);
    }
    // Runs before new items are served, so a row that leaves can be used at once for one that
    // enters. Pooled renderers stay children of _content, hidden.
    for (auto it = _shown.begin(); it != _shown.end();) {
        if (it->first < first || it->first >= last) {
            it->second->setVisible(false);
            _pool.push_back(it->second);
            it = _shown.erase(it);
        } else {
            ++it;
        }
    }
    const double across = vertical ? layoutWidth() : layoutHeight();
    for (size_t i = first; i < last; ++i) {
        auto found = _shown.find(i);
        const bool fresh = found == _shown.end();
        std::shared_ptr<ItemRenderer> renderer;
        if (fresh) {
            if (!_pool.empty()) {
                renderer = _pool.back();
                _pool.pop_back();
            } else {
                renderer = _rendererFactory();
                _content->addChild(renderer);
                adopt(*renderer);
            }
            renderer->setVisible(true);
            _shown[i] = renderer;
        } else {
            renderer = found->second;
        }
        const double along = size * static_cast<double>(i);
        vertical ? renderer->moveTo(0, along) : renderer->moveTo(along, 0);
        vertical ? renderer->setLayoutSize(across, size) : renderer->setLayoutSize(size, across);
        // A renderer that stays on its item gets the data again only from refresh(), not at each
        // scroll step.
        if (fresh || renderAll) renderer->setData(_provider.itemAt(i), i);
        // Needed for reused renderers too, which may carry the selection of their former item.
        renderer->setSelected(static_cast<int>(i) == _selectedIndex);
    }
}

void List::measure() {
    const double total = _itemSize * static_cast<double>(length());
    double across = 0;
    for (auto& [i, renderer] : _shown) {
        across = std::max(across, _orientation == Orientation::Vertical ? renderer->preferredWidth() : renderer->preferredHeight());
    }
    _orientation == Orientation::Vertical ? setMeasuredSize(across, total) : setMeasuredSize(total, across);
    setMeasuredMinSize(0, 0);
}

void List::updateDisplayList(double width, double height) {
    _clip->graphics().clear();
    _clip->graphics().fillRect(0, 0, width, height, 0);
    // The whole list takes touches, between and beyond its rows too.
    graphics().clear();
    graphics().fillRect(0, 0, width, height, 0xFFFFFF, 0);
    // A new size changes the scroll range: with 500 of content, growing from 200 to 300 lowers the
    // limit from 300 to 200.
    _scrollPosition = std::clamp(_scrollPosition, 0.0, maxScrollPosition());
    showItems(false);
}

void List::onPointerDown(const Event& event) {
    if (!enabled()) return;
    Tween::killTweensOf(_tweenTarget.get());
    if (_wheelPause) _wheelPause->reset();
    const Point local = globalToLocal(static_cast<const PointerEvent&>(event).stagePoint());
    const bool vertical = _orientation == Orientation::Vertical;
    const auto axis = vertical ? PointerTracker::Axis::Vertical : PointerTracker::Axis::Horizontal;
    _pressPoint = local;
    _pressPosition = _scrollPosition;
    const auto alongOf = [vertical](Point point) { return vertical ? point.y : point.x; };
    _tracker.begin(
        *this,
        [this, axis, alongOf](Point p) {
            // Counted from the press, not from the last move: pressed at 100 with position 40, a
            // move to 70 gives 40 - (70 - 100) = 70.
            const Point l = globalToLocal(p);
            if (_tracker.follow(_pressPoint, l, axis) == PointerTracker::Gesture::Drag)
                setScrollPosition(_pressPosition - (alongOf(l) - alongOf(_pressPoint)));
        },
        [this, alongOf](Point p) {
            const double along = alongOf(globalToLocal(p));
            // The gesture decides: a drag settles, a movement across the axis does nothing, and
            // what is left counts as a tap.
            if (_tracker.gesture() == PointerTracker::Gesture::Drag) return settle(along - alongOf(_pressPoint));
            if (_tracker.gesture() == PointerTracker::Gesture::Across) return;
            const double size = effectiveItemSize();
            if (size <= 0 || along < 0 || along >= viewportLength()) return;
            const auto index = static_cast<size_t>(std::floor((along + _scrollPosition) / size));
            if (index >= length() || static_cast<int>(index) == _selectedIndex) return;
            setSelectedIndex(static_cast<int>(index));
            dispatchEvent(Event(ViewEvents::CHANGE));
        },
        // A control inside took the press (a page's own scroller): a turn stopped by the press ends.
        [this] { settle(0); });
}

void List::settle(double releaseDelta) {
    if (!_pageScrolling) return;
    const double page = viewportLength();
    if (page <= 0) return;
    // Counted from the page where the gesture began, so one gesture turns one page at most. With
    // pages of 300 and a start at 300, a delta of -75 goes on to 600 and one of -74 back to 300.
    double target = static_cast<double>(std::lround(_pressPosition / page));
    if (releaseDelta <= -page / 4) target += 1;
    if (releaseDelta >= page / 4) target -= 1;
    scrollAnimatedTo(std::clamp(target * page, 0.0, maxScrollPosition()));
}

void List::scrollAnimatedTo(double to) {
    _snapTarget = to;
    // A turn under way must not keep the list alive; once the list is gone the setter does
    // nothing.
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<List>(weak.lock()); };
    Tween::animate(_tweenTarget,
                   {{"scrollPosition", [self] { auto s = self(); return s ? s->_scrollPosition : 0.0; },
                     [self](double v) { if (auto s = self()) s->setScrollPosition(v); }, to}},
                   PAGE_SNAP_MS);
}

void List::onWheel(const Event& event) {
    if (!enabled()) return;
    const auto& wheel = static_cast<const WheelEvent&>(event);
    // An ordinary wheel only turns vertically: a horizontal list takes its notches too, while a
    // touchpad scrolls sideways by itself.
    const double across = wheel.notched() ? wheel.deltaY() : 0;
    const double delta = _orientation == Orientation::Vertical ? wheel.deltaY()
                                                               : (wheel.deltaX() != 0 ? wheel.deltaX() : across);
    if (delta == 0) return;
    if (_pageScrolling && wheel.notched()) {
        const double page = viewportLength();
        if (page <= 0) return;
        // Notches quicker than the turn go on from the page it is turning to.
        const double from = Tween::isTweening(_tweenTarget.get())
                                ? _snapTarget
                                : static_cast<double>(std::lround(_scrollPosition / page)) * page;
        // With pages of 300, two quick notches from 0 aim at 300, then at 600.
        const double to = std::clamp(from + (delta > 0 ? page : -page), 0.0, maxScrollPosition());
        // At the first or last page the event is left to travel on, so that an outer scroller can
        // take it.
        if (to == from) return;
        Tween::killTweensOf(_tweenTarget.get());
        scrollAnimatedTo(to);
        event.stopPropagation();
        return;
    }
    if (_pageScrolling) {
        Tween::killTweensOf(_tweenTarget.get());
        if (!_wheelPause) {
            _wheelPause = std::make_unique<Timer>(WHEEL_PAUSE_MS, 1);
            // Start minus present position has the sign of a drag: scrolled on by 80 it passes
            // -80, enough to turn a page of 300.
            _wheelPause->addEventListener(Timer::TIMER, [this](const Event&) { settle(_pressPosition - _scrollPosition); });
        }
        // The scroll's start, which its settling counts from.
        if (!_wheelPause->running()) _pressPosition = _scrollPosition;
        // Each further event starts the wait over, so the list settles only once scrolling has
        // paused.
        _wheelPause->reset();
        _wheelPause->start();
    }
    const double before = _scrollPosition;
    setScrollPosition(_scrollPosition + delta);
    if (_scrollPosition != before) event.stopPropagation();
}

}  // namespace platform
