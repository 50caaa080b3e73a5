/*
 * Feeds a paged list from HelpPagesModel through callbacks and the model's change notifier, and
 * switches the quit-on-back flag on and off as the tab is entered and left.
 */
#include "views/HelpView.hpp"

#include "components/pagedList/PagedList.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/HelpPagesModel.hpp"
#include "renderers/HelpPageContentRenderer.hpp"
#include "platform/views/ViewEvents.hpp"

HelpView::HelpView() {
    setActionBarVisible(false);
    setDestructionPolicy(DestructionPolicy::Never);
    addEventListener(platform::ViewEvents::VIEW_ACTIVATE,
                     [](const platform::Event&) { ApplicationGlobalModel::getInstance().setQuitOnBackButton(true); });
    addEventListener(platform::ViewEvents::VIEW_DEACTIVATE, [this](const platform::Event&) {
        ApplicationGlobalModel::getInstance().setQuitOnBackButton(false);
        _pageList->setScrollPosition(0);
    });
}

void HelpView::createChildren() {
    View::createChildren();
    auto& model = HelpPagesModel::getInstance();
    // The pages are set up before the data provider is attached, so the list's first reads already
    // find them.
    model.setUp(true);
    _pageList = addElement(std::make_shared<PagedList>());
    _pageList->setPercentWidth(100);
    _pageList->setPercentHeight(100);
    _pageList->setItemRenderer([] { return std::make_shared<HelpPageContentRenderer>(); });
    platform::ListDataProvider pages;
    pages.length = [&model] { return model.pagesList().size(); };
    // Both callbacks read the model at each call, so after a COLLECTION_CHANGE the list sees the
    // new pages without another provider.
    pages.itemAt = [&model](size_t index) { return std::any(model.pagesList().at(index)); };
    pages.notifier = model.notifier();
    pages.changeType = HelpPagesModel::COLLECTION_CHANGE;
    _pageList->setDataProvider(std::move(pages));
}
