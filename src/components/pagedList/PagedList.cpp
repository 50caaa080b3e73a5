/*
 * Draws the row of page dots over a horizontally paged list. The dots are redrawn completely on
 * each scroll event and each layout pass, from the current scroll position, size and number of
 * pages; no state is carried from one drawing to the next.
 */
#include "components/pagedList/PagedList.hpp"

#include "platform/display/Shape.hpp"
#include "platform/views/DensityClass.hpp"
#include "platform/views/ViewEvents.hpp"

#include <cmath>

double PagedList::dotSize() {
    switch (platform::DensityClass::current()) {
        case 320: return 32;
        case 240: return 24;
        default: return 16;
    }
}

PagedList::PagedList() {
    setOrientation(Orientation::Horizontal);
    setItemSize(0);
    setPageScrollingEnabled(true);
    addEventListener(platform::ViewEvents::SCROLL, [this](const platform::Event&) { drawIndicator(); });
}

void PagedList::createChildren() {
    List::createChildren();
    _indicator = std::make_shared<platform::Shape>();
    addChild(_indicator);
}

void PagedList::updateDisplayList(double width, double height) {
    List::updateDisplayList(width, height);
    // Above the pages, which the list has just placed.
    addChild(_indicator);
    drawIndicator();
}

// Scroll events may come before createChildren() has made the shape, hence the first check. In a
// list 320 wide, a scroll position of 480 gives 1.5 + 0.5 and marks page 2, counted from 0. Before
// the first layout the width is 0, and page 0 is marked instead of dividing by it.
void PagedList::drawIndicator() {
    if (!_indicator) return;
    const double s = dotSize();
    const double viewport = layoutWidth();
    const size_t pages = length();
    _indicatedPage = viewport > 0 ? static_cast<size_t>(std::floor(scrollPosition() / viewport + 0.5)) : 0;
    const uint32_t colour = getStyleColor("selectionColor", 0x33B5E5);
    auto& graphics = _indicator->graphics();
    graphics.clear();
    _dotCentres.clear();
    // Three pages at dot size 16 in a width of 320 put the origin at 136 and the centres at 152,
    // 168 and 184.
    const double originX = std::floor((layoutWidth() - pages * s) / 2);
    const double originY = std::floor(layoutHeight() - indicatorHeight());
    for (size_t page = 0; page < pages; ++page) {
        const double x = s / 2 + 8 + page * s, y = s / 2 + 8;
        graphics.beginFill(colour, page == _indicatedPage ? 1 : 0.25);
        graphics.drawCircle(x, y, s / 4);
        graphics.endFill();
        _dotCentres.emplace_back(originX + x, originY + y);
    }
    _indicator->setX(originX);
    _indicator->setY(originY);
}
