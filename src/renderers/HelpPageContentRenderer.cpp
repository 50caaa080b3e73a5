/*
 * Builds a fixed frame once, in createChildren, and refills it whenever data arrives. The frame is
 * a vertical group holding the title and a scroller, and the scroller's content is the column that
 * PagedListRendererHelper fills. dataChanged compares the incoming record with _shown, so a page
 * is rebuilt only when the record differs.
 */
#include "renderers/HelpPageContentRenderer.hpp"

#include "components/pagedList/renderers/PagedListRendererHelper.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "platform/views/Group.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/Scroller.hpp"
#include "skins/ApplicationStyleSheet.hpp"

HelpPageContentRenderer::HelpPageContentRenderer()
    : _specialDPIFactor(ApplicationGlobalModel::getInstance().specialDpiFactor()) {
    setPercentWidth(100);
    setPercentHeight(100);
}

// Defined here, where PagedListRendererHelper is a complete type, because the unique_ptr holding
// it cannot be destroyed with the forward declaration alone.
HelpPageContentRenderer::~HelpPageContentRenderer() = default;

void HelpPageContentRenderer::createChildren() {
    ItemRenderer::createChildren();
    _page = addElement(std::make_shared<platform::Group>(platform::Group::Layout::Vertical));
    _page->setPercentWidth(100);
    _page->setPercentHeight(100);
    _page->paddingLeft = _page->paddingRight = 16 * _specialDPIFactor;
    _page->paddingTop = 20 * _specialDPIFactor;
    _page->gap = 12 * _specialDPIFactor;
    _pageTitle = _page->addElement(std::make_shared<platform::Label>());
    _pageTitle->setPercentWidth(100);
    _pageTitle->setMaxDisplayedLines(0);
    _pageTitle->setStyleName(ApplicationStyleSheet::MAIN_TITLE_HELP);
    // The elements scroll under the title when the page is longer than the view.
    _scroller = _page->addElement(std::make_shared<platform::Scroller>());
    _scroller->setPercentWidth(100);
    _scroller->setPercentHeight(100);
    _pageContent = std::make_shared<platform::Group>(platform::Group::Layout::Vertical);
    _pageContent->gap = 12 * _specialDPIFactor;
    _pageContent->paddingBottom = 20 * _specialDPIFactor;
    _scroller->setContent(_pageContent);
}

void HelpPageContentRenderer::dataChanged() {
    const auto* record = std::any_cast<PagedListRecord>(&data());
    // Returning here skips the scroll reset as well as the rebuild.
    if (record && *record == _shown) return;
    // Data of another type clears _shown, so the same page handed in later is rendered again.
    _shown = record ? *record : nullptr;
    if (_shown) {
        // The helper is bound to _pageContent for good, which is why the column is emptied and
        // refilled but not replaced.
        if (!_helper) _helper = std::make_unique<PagedListRendererHelper>(_pageContent);
        _pageTitle->setText("");
        _pageContent->removeChildren();
        const auto& elements = _shown->elementsList;
        if (!elements.empty()) _pageTitle->setText(elements.front().data);
        // Element 0 is already the title, so a page of four elements puts three in the column, and
        // a page of one leaves it empty.
        for (size_t index = 1; index < elements.size(); ++index) _helper->renderElement(elements[index]);
    }
    _scroller->scrollToTop();
    invalidateDisplayList();
}
