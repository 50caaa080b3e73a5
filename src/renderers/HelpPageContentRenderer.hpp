#pragma once

#include "components/pagedList/models/VO/PagedListVO.hpp"
#include "platform/views/ItemRenderer.hpp"

#include <memory>

class PagedListRendererHelper;

namespace platform {
class Group;
class Label;
class Scroller;
}  // namespace platform

// One help page: its first element's text as the title, whatever its kind, and the other elements in
// the column below, which scrolls vertically when the page is longer than the view; a new page starts
// at its top, the page already shown keeps its position. No background of its own; its buttons' clicks stay on the column.
class HelpPageContentRenderer : public platform::ItemRenderer {
public:
    HelpPageContentRenderer();
    ~HelpPageContentRenderer() override;

    const std::shared_ptr<platform::Label>& pageTitle() const { return _pageTitle; }
    const std::shared_ptr<platform::Group>& pageContent() const { return _pageContent; }
    const std::shared_ptr<platform::Scroller>& scroller() const { return _scroller; }

protected:
    void createChildren() override;
    void dataChanged() override;

private:
    std::shared_ptr<platform::Group> _page;
    std::shared_ptr<platform::Label> _pageTitle;
    std::shared_ptr<platform::Scroller> _scroller;
    std::shared_ptr<platform::Group> _pageContent;
    std::unique_ptr<PagedListRendererHelper> _helper;
    PagedListRecord _shown;
    double _specialDPIFactor = 1;
};
