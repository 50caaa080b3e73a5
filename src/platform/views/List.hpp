#pragma once

#include "platform/display/Shape.hpp"
#include "platform/runtime/Timer.hpp"
#include "platform/views/ItemRenderer.hpp"
#include "platform/views/ListDataProvider.hpp"
#include "platform/views/PointerTracker.hpp"
#include "platform/views/UIComponent.hpp"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

// A scrolling list of items shown by item renderers, vertical (rows) or horizontal (tiles). Each item
// takes `itemSize` along the list (0: the whole viewport, one page per item). Only the renderers of the
// items in view exist; they are reused as the list scrolls. The content is clipped to the list.
// - Dragging along the list scrolls it; with page scrolling the release settles on the nearest page,
//   or the next one in the drag's direction once the drag went a quarter page. A drag is the list's
//   alone: no tap of the control in an item that it started on.
// - The mouse wheel scrolls it along the list (a horizontal list takes a wheel's vertical notches too,
//   not a touchpad's vertical scroll). With page scrolling a wheel's notch turns one page, and a
//   touchpad's scroll moves it as a drag does and settles like a release once it has paused for
//   WHEEL_PAUSE_MS. A turn that cannot move the list is left to its containers.
// - A tap (a press that did not move further than PointerEvent::DRAG_THRESHOLD) selects the tapped item
//   and sends CHANGE; selecting from code (or clearing the selection) sends nothing.
// - The scroll position, clamped to the content, sends SCROLL when it moves.
class List : public UIComponent {
public:
    enum class Orientation { Vertical, Horizontal };
    using RendererFactory = std::function<std::shared_ptr<ItemRenderer>()>;
    static constexpr double PAGE_SNAP_MS = 300;
    static constexpr double WHEEL_PAUSE_MS = 150;

    List();
    ~List() override;
    std::string typeName() const override { return "List"; }

    void setDataProvider(ListDataProvider provider);
    size_t length() const;
    void setItemRenderer(RendererFactory factory);
    Orientation orientation() const { return _orientation; }
    void setOrientation(Orientation orientation);
    double itemSize() const { return _itemSize; }
    void setItemSize(double size);
    bool pageScrollingEnabled() const { return _pageScrolling; }
    void setPageScrollingEnabled(bool enabled) { _pageScrolling = enabled; }

    // Renders every shown item again (the items changed in place).
    void refresh();

    double scrollPosition() const { return _scrollPosition; }
    void setScrollPosition(double position);
    double maxScrollPosition() const;
    void scrollToTop() { setScrollPosition(0); }
    // Scrolls just enough for the item to be in view.
    void ensureIndexIsVisible(size_t index);
    // The page in view (page scrolling), from 0.
    size_t currentPage() const;

    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    void clearSelection() { setSelectedIndex(-1); }

    // The renderer showing the item, or nullptr when it is not in view.
    std::shared_ptr<ItemRenderer> rendererAt(size_t index) const;

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    double viewportLength() const;
    double effectiveItemSize() const;
    void showItems(bool renderAll);
    void listenToProvider();
    void onPointerDown(const Event& event);
    void onWheel(const Event& event);
    void settle(double releaseDelta);
    void scrollAnimatedTo(double position);

    ListDataProvider _provider;
    uint64_t _providerListener = 0;
    RendererFactory _rendererFactory;
    Orientation _orientation = Orientation::Vertical;
    double _itemSize = 40;
    bool _pageScrolling = false;
    double _scrollPosition = 0;
    int _selectedIndex = -1;
    std::shared_ptr<Sprite> _content;
    std::shared_ptr<Shape> _clip;
    std::map<size_t, std::shared_ptr<ItemRenderer>> _shown;
    std::vector<std::shared_ptr<ItemRenderer>> _pool;
    PointerTracker _tracker;
    Point _pressPoint;
    double _pressPosition = 0;
    std::shared_ptr<int> _tweenTarget;
    std::unique_ptr<Timer> _wheelPause;
    double _snapTarget = 0;
};

}  // namespace platform
