#pragma once

#include "platform/views/View.hpp"

#include <memory>

class PagedList;

// The root view of the Help tab, made once and kept: the help pages with the measuring guidelines, one
// page per view. It sets the help pages up (optional pages shown) when first created, and goes back to
// the first page whenever the tab is left.
class HelpView : public platform::View {
public:
    HelpView();

    const std::shared_ptr<PagedList>& pageList() const { return _pageList; }

protected:
    void createChildren() override;

private:
    std::shared_ptr<PagedList> _pageList;
};
