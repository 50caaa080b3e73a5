#pragma once

#include "components/pagedList/models/VO/PagedListVO.hpp"
#include "platform/views/ItemRenderer.hpp"

#include <memory>

class PagedListRendererHelper;

namespace platform {
class Event;
class Group;
class Scroller;
class Shape;
}  // namespace platform

// One content page of a paged list: a background (white at 0.6 over a radial backdrop, or the
// page's colour; opaque when the page turns the gradient off) and the column of its elements, which
// scrolls vertically when the page is longer than the view.
// "ButtonClick" of its buttons goes on to the application bus. A record already shown is left as it
// is; a new one is built afresh, its column back at the top.
class PagedListContentRenderer : public platform::ItemRenderer {
public:
    PagedListContentRenderer();
    ~PagedListContentRenderer() override;

    const std::shared_ptr<platform::Group>& pageContent() const { return _pageContent; }
    const std::shared_ptr<platform::Scroller>& scroller() const { return _scroller; }
    uint32_t backgroundColor() const { return _backgroundColor; }
    double backgroundAlpha() const { return _backgroundAlpha; }

protected:
    void createChildren() override;
    void dataChanged() override;
    void updateDisplayList(double width, double height) override;

private:
    void render(const PagedListVO& page);
    void forwardButtonClick(const platform::Event& event);

    std::shared_ptr<platform::Shape> _backdrop;
    std::shared_ptr<platform::Shape> _geCenter;
    std::shared_ptr<platform::Group> _pageContent;
    std::shared_ptr<platform::Scroller> _scroller;
    std::unique_ptr<PagedListRendererHelper> _helper;
    PagedListRecord _shown;
    uint32_t _backgroundColor = 0xFFFFFF;
    double _backgroundAlpha = 0.6;
};
