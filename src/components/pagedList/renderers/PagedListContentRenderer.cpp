/*
 * Shows one page record as a column of elements over a two-layer background. New data rebuilds the
 * column and sets the colours, and the next layout pass paints them; clicks from the column are
 * sent on to the application bus.
 */
#include "components/pagedList/renderers/PagedListContentRenderer.hpp"

#include "components/pagedList/PagedList.hpp"
#include "components/pagedList/events/PagedListButtonEvent.hpp"
#include "components/pagedList/renderers/PagedListRendererHelper.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "platform/display/Shape.hpp"
#include "platform/render/Matrix.hpp"
#include "platform/views/Group.hpp"
#include "platform/views/Scroller.hpp"

#include <algorithm>

PagedListContentRenderer::PagedListContentRenderer() {
    setPercentWidth(100);
    setPercentHeight(100);
}

PagedListContentRenderer::~PagedListContentRenderer() = default;

// The order of adding is the drawing order: backdrop, colour layer, then the scrolling column on
// top.
void PagedListContentRenderer::createChildren() {
    ItemRenderer::createChildren();
    _backdrop = std::make_shared<platform::Shape>();
    _geCenter = std::make_shared<platform::Shape>();
    addChild(_backdrop);
    addChild(_geCenter);
    // A page longer than the view scrolls vertically.
    _scroller = addElement(std::make_shared<platform::Scroller>());
    _pageContent = std::make_shared<platform::Group>(platform::Group::Layout::Vertical);
    _scroller->setContent(_pageContent);
    _pageContent->paddingLeft = _pageContent->paddingRight = 16;
    _pageContent->paddingTop = 12;
    _pageContent->paddingBottom = 16;
    _pageContent->gap = 10;
    _pageContent->addEventListener(PagedListButtonEvent::BUTTON_CLICK, this,
                                   &PagedListContentRenderer::forwardButtonClick);
}

// Needs the children to exist already. The data must hold exactly a PagedListRecord; anything else
// counts as no record and clears _shown, so that the same record is built again when it returns.
void PagedListContentRenderer::dataChanged() {
    const auto* record = std::any_cast<PagedListRecord>(&data());
    if (record && *record == _shown) return;
    _shown = record ? *record : nullptr;
    if (_shown) {
        if (!_helper) _helper = std::make_unique<PagedListRendererHelper>(_pageContent);
        render(*_shown);
    }
    _scroller->scrollToTop();
    // The colours set by render() become visible only when updateDisplayList() paints them.
    invalidateDisplayList();
}

// One renderer shows several records in turn, so the old elements and colours are reset first;
// otherwise a white page would keep its predecessor's colour. A page with bgColor 0 and the
// gradient left on is black at 0.6 over the backdrop.
void PagedListContentRenderer::render(const PagedListVO& page) {
    _pageContent->removeChildren();
    _backgroundColor = 0xFFFFFF;
    _backgroundAlpha = 0.6;
    _pageContent->horizontalAlign = page.horizontalAlign;
    for (const auto& element : page.elementsList) _helper->renderElement(element);
    if (page.bgColor != 0xFFFFFF) _backgroundColor = page.bgColor;
    if (!page.isBgRadialGradient) _backgroundAlpha = 1;
}

void PagedListContentRenderer::updateDisplayList(double width, double height) {
    ItemRenderer::updateDisplayList(width, height);
    // The column ends above the list's dots, so that no text runs under them.
    _scroller->setLayoutSize(width, std::max(0.0, height - PagedList::indicatorHeight()));
    auto& backdrop = _backdrop->graphics();
    backdrop.clear();
    backdrop.beginGradientFill(platform::GradientType::Radial, {0xFFFFFF, 0x9FA8B3}, {1, 1}, {0, 255},
                               platform::Matrix::gradientBox(width, height, 0));
    backdrop.drawRect(0, 0, width, height);
    backdrop.endFill();
    auto& fill = _geCenter->graphics();
    // Without clearing, each pass would lay another translucent fill over the last and the
    // backdrop would fade.
    fill.clear();
    fill.beginFill(_backgroundColor, _backgroundAlpha);
    fill.drawRect(0, 0, width, height);
    fill.endFill();
}

// The cast relies on BUTTON_CLICK being sent only with this event class. A new event with the same
// type and text goes to the bus, neither bubbling nor cancelable.
void PagedListContentRenderer::forwardButtonClick(const platform::Event& event) {
    const auto& click = static_cast<const PagedListButtonEvent&>(event);
    ApplicationEventDispatcher::dispatchEvent(PagedListButtonEvent(click.type(), click.dataString()));
}
