/*
 * Keeps a list of navigators, a tab bar and one selected index in step. Choices made in the bar,
 * from code and at creation all go through select(), which first sets visibility and then
 * activity. Tabs added before creation are only stored; createChildren adds them as children with
 * the bar after them. refreshTabs copies labels and icons from the navigators to the bar.
 */
#include "platform/views/TabbedViewNavigator.hpp"

#include "platform/views/ButtonBarButton.hpp"
#include "platform/views/ViewEvents.hpp"

namespace platform {

TabbedViewNavigator::TabbedViewNavigator() : _tabBar(std::make_shared<TabBar>()) {
    _tabBar->addEventListener(ViewEvents::CHANGE, [this](const Event&) {
        const int index = _tabBar->selectedIndex();
        // Holds this object alive through the selection and the event, as a listener may release
        // its last other owner.
        auto keep = weak_from_this().lock();
        select(index);
        dispatchEvent(Event(ViewEvents::CHANGE));
    });
}

void TabbedViewNavigator::addTab(std::shared_ptr<ViewNavigator> navigator) {
    _navigators.push_back(navigator);
    navigator->setActive(false);
    navigator->setVisible(false);
    // The bar is the last child, so this index puts the navigator just before it: with two
    // navigators and the bar, the new one goes in at 2 and the bar moves to 3.
    if (initialized()) addElementAt(navigator, numChildren() - 1);
    if (_selectedIndex < 0) _selectedIndex = 0;
    refreshTabs();
}

void TabbedViewNavigator::createChildren() {
    for (auto& navigator : _navigators) addElement(navigator);
    addElement(_tabBar);
    refreshTabs();
    if (_selectedIndex >= 0) select(_selectedIndex);
}

void TabbedViewNavigator::refreshTabs() {
    std::vector<ButtonBarItem> items;
    for (auto& navigator : _navigators) items.push_back({navigator->label(), navigator->icon()});
    // The items are replaced only when the number of tabs differs; otherwise the existing buttons
    // are updated in place.
    if (items.size() != _tabBar->items().size()) {
        _tabBar->setItems(std::move(items));
    } else {
        for (size_t i = 0; i < items.size(); ++i) {
            if (auto button = _tabBar->buttonAt(i)) {
                button->setLabel(items[i].label);
                button->setIcon(items[i].icon);
            }
        }
    }
    // Comes after the items, so the index refers to the current set of tabs.
    _tabBar->setSelectedIndex(_selectedIndex);
}

std::shared_ptr<ViewNavigator> TabbedViewNavigator::selectedNavigator() const {
    return _selectedIndex >= 0 && _selectedIndex < static_cast<int>(_navigators.size()) ? _navigators[_selectedIndex]
                                                                                        : nullptr;
}

std::shared_ptr<View> TabbedViewNavigator::activeView() const {
    auto navigator = selectedNavigator();
    return navigator ? navigator->activeView() : nullptr;
}

void TabbedViewNavigator::setSelectedIndex(int index) { select(index); }

void TabbedViewNavigator::select(int index) {
    // An index out of range is ignored and the current selection stays.
    if (index < 0 || index >= static_cast<int>(_navigators.size())) return;
    auto previous = selectedNavigator();
    const bool changed = index != _selectedIndex || !initialized();
    _selectedIndex = index;
    _tabBar->setSelectedIndex(index);
    if (!initialized()) return;
    auto next = selectedNavigator();
    for (auto& navigator : _navigators) navigator->setVisible(navigator == next);
    invalidateDisplayList();
    // Choosing the current tab again ends here, unless its navigator's active flag differs from
    // this component's and has to be brought in line.
    if (!changed && next->isActive() == _active) return;
    // The old navigator is deactivated before the new one is activated, so the two are not active
    // together.
    if (previous && previous != next) previous->setActive(false);
    // While this component is itself inactive the new tab gets false, and becomes active only
    // through a later setActive(true).
    next->setActive(_active);
}

void TabbedViewNavigator::setTabBarVisible(bool visible) {
    _tabBarVisible = visible;
    invalidateDisplayList();
}

bool TabbedViewNavigator::tabBarShown() const {
    auto view = activeView();
    // Without an active view, only this component's own flag decides.
    return _tabBarVisible && (!view || view->tabBarVisible());
}

void TabbedViewNavigator::setActive(bool active) {
    if (_active == active) return;
    _active = active;
    // The other navigators were left inactive by addTab or select, so only the selected one needs
    // telling.
    if (auto navigator = selectedNavigator()) navigator->setActive(active);
}

void TabbedViewNavigator::commitProperties() { refreshTabs(); }

void TabbedViewNavigator::measure() {
    double w = _tabBar->preferredWidth(), h = 0;
    if (auto navigator = selectedNavigator()) {
        w = std::max(w, navigator->preferredWidth());
        h = navigator->preferredHeight();
    }
    // A hidden bar adds no height, though its width still counts above. A navigator 400 high with
    // a bar of 43 measures 443.
    setMeasuredSize(w, h + (tabBarShown() ? _tabBar->preferredHeight() : 0));
    setMeasuredMinSize(0, 0);
}

void TabbedViewNavigator::updateDisplayList(double width, double height) {
    const bool shown = tabBarShown();
    _tabBar->setVisible(shown);
    const double barH = shown ? _tabBar->preferredHeight() : 0;
    _tabBar->moveTo(0, height - barH);
    _tabBar->setLayoutSize(width, barH);
    // Hidden navigators are laid out too, so a newly selected one already has its size. At height
    // 480 with a bar of 43, each gets 437 and the bar sits at y = 437.
    for (auto& navigator : _navigators) {
        navigator->moveTo(0, 0);
        navigator->setLayoutSize(width, std::max(0.0, height - barH));
    }
}

}  // namespace platform
