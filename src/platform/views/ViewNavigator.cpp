/*
 * Manages a stack of screens, of which only the last entry is shown, below an action bar filled
 * from that view. Entries hold a factory and data, so views are made when first shown and can be
 * dropped and remade. Pushing and popping follow one order: change the stack, show the new top,
 * refresh the bar, validate, then deactivate the old view and activate the new one. Before
 * initialization the stack only records entries, and createChildren shows the top one.
 */
#include "platform/views/ViewNavigator.hpp"

namespace platform {

// Made here and not in createChildren, because setFirstView and pushView update the bar even
// before initialization.
ViewNavigator::ViewNavigator() : _actionBar(std::make_shared<ActionBar>()) {}

void ViewNavigator::createChildren() {
    addElement(_actionBar);
    if (!_stack.empty()) {
        showTop();
        updateActionBar();
    }
}

// Makes the view at most once per entry until hide() drops it. An entry without a factory gets a
// plain View.
std::shared_ptr<View> ViewNavigator::makeView(Entry& entry) {
    if (!entry.view) {
        entry.view = entry.factory ? entry.factory() : std::make_shared<View>();
        entry.view->setData(entry.data);
        entry.view->setNavigator(this);
    }
    return entry.view;
}

void ViewNavigator::showTop() {
    if (_stack.empty() || !initialized()) return;
    auto view = makeView(_stack.back());
    view->setVisible(true);
    // Index 0 puts the view behind the action bar.
    if (!isChild(view.get())) addElementAt(view, 0);
    invalidateDisplayList();
}

void ViewNavigator::hide(Entry& entry) {
    if (!entry.view) return;
    if (isChild(entry.view.get())) removeChild(*entry.view);
    // Taken back before the view may be dropped, so data replaced while it was shown reaches its
    // successor: pushed with 5 and set to 7 by the view, the next instance starts with 7.
    entry.data = entry.view->data();
    if (entry.view->destructionPolicy() == View::DestructionPolicy::Auto) {
        entry.view->setNavigator(nullptr);
        entry.view.reset();
    }
}

void ViewNavigator::setFirstView(ViewFactory factory, std::any data) {
    if (_stack.empty()) {
        _stack.push_back({std::move(factory), std::move(data), nullptr});
        showTop();
        updateActionBar();
        // Leads to commitProperties, which activates the view.
        invalidateProperties();
    } else {
        _stack.front() = {std::move(factory), std::move(data), nullptr};
    }
}

void ViewNavigator::pushView(ViewFactory factory, std::any data) {
    // This reference keeps the old view alive when hide() drops it from the entry, so that it can
    // still be deactivated below.
    std::shared_ptr<View> previous = activeView();
    if (!_stack.empty()) hide(_stack.back());
    _stack.push_back({std::move(factory), std::move(data), nullptr});
    showTop();
    updateActionBar();
    chromeOfTabsChanged();
    // Lays the new view out now, so both views hear of the change only after stack and layout are
    // settled.
    if (initialized()) UIComponent::validateNow();
    if (previous) previous->setActive(false, false);
    activateTop(false);
}

void ViewNavigator::popView() {
    if (_stack.empty()) return;
    // Held until the end, as the stack entry goes away before the view is deactivated.
    std::shared_ptr<View> popped = _stack.back().view;
    if (popped && isChild(popped.get())) removeChild(*popped);
    if (popped) popped->setNavigator(nullptr);
    _stack.pop_back();
    // Makes the view below again if it was dropped when covered. After the last view is popped
    // this does nothing, and updateActionBar hides the bar.
    showTop();
    updateActionBar();
    chromeOfTabsChanged();
    if (initialized()) UIComponent::validateNow();
    if (popped) popped->setActive(false, false);
    activateTop(true);
}

void ViewNavigator::popToFirstView() {
    if (_stack.size() <= 1) return;
    std::shared_ptr<View> previous = activeView();
    if (previous && isChild(previous.get())) removeChild(*previous);
    // The views in between only lose their navigator. With three entries two are removed, but just
    // the former top view is deactivated.
    while (_stack.size() > 1) {
        if (_stack.back().view) _stack.back().view->setNavigator(nullptr);
        _stack.pop_back();
    }
    showTop();
    updateActionBar();
    chromeOfTabsChanged();
    if (initialized()) UIComponent::validateNow();
    if (previous) previous->setActive(false, false);
    activateTop(true);
}

// Can be nullptr with a filled stack too: before initialization the entry's view has not been
// made.
std::shared_ptr<View> ViewNavigator::activeView() const { return _stack.empty() ? nullptr : _stack.back().view; }

void ViewNavigator::setActive(bool active) {
    if (_active == active) return;
    _active = active;
    if (!active) {
        if (auto view = activeView()) view->setActive(false, false);
    } else {
        activateTop(false);
    }
}

void ViewNavigator::activateTop(bool fromPop) {
    auto view = activeView();
    // Skipped while the navigator is inactive or uninitialized; setActive(true) or
    // commitProperties makes up for it later.
    if (view && _active && initialized()) view->setActive(true, fromPop);
}

void ViewNavigator::commitProperties() {
    // The first view becomes active once the navigator has been created.
    auto view = activeView();
    if (view && !view->isActive() && _active) view->setActive(true, false);
}

void ViewNavigator::setLabel(std::string label) {
    _label = std::move(label);
    chromeOfTabsChanged();
}

void ViewNavigator::setIcon(ImageSource icon) {
    _icon = std::move(icon);
    chromeOfTabsChanged();
}

void ViewNavigator::viewChromeChanged(View& view) {
    // A covered view that was kept can still change its title or content, which must not replace
    // what the top view shows in the bar.
    if (&view != activeView().get()) return;
    updateActionBar();
    chromeOfTabsChanged();
}

void ViewNavigator::chromeOfTabsChanged() {
    invalidateDisplayList();
    if (auto* parent = parentComponent()) {
        // Label and icon are not drawn by the navigator itself, so the parent is asked to commit
        // and lay out again.
        parent->invalidateProperties();
        parent->invalidateDisplayList();
    }
}

void ViewNavigator::updateActionBar() {
    auto view = activeView();
    _actionBar->setVisible(view && view->actionBarVisible());
    // With no view the bar is hidden and its old content stays in place.
    if (!view) return;
    _actionBar->setTitle(view->title());
    _actionBar->setNavigationContent(view->navigationContent());
    _actionBar->setActionContent(view->actionContent());
    _actionBar->setTitleContent(view->titleContent());
    invalidateDisplayList();
}

void ViewNavigator::measure() {
    auto view = activeView();
    const double barH = _actionBar->visible() ? _actionBar->preferredHeight() : 0;
    // A bar of 44 above a view of 300 measures 344; the bar's own width is not counted.
    setMeasuredSize(view ? view->preferredWidth() : 0, barH + (view ? view->preferredHeight() : 0));
    setMeasuredMinSize(0, 0);
}

void ViewNavigator::updateDisplayList(double width, double height) {
    double top = 0;
    if (_actionBar->visible()) {
        top = _actionBar->preferredHeight();
        _actionBar->moveTo(0, 0);
        _actionBar->setLayoutSize(width, top);
    }
    if (auto view = activeView()) {
        view->moveTo(0, top);
        // The view takes all the space under the bar, whatever its preferred size: a height of 480
        // with a bar of 44 leaves 436. An area lower than the bar leaves 0.
        view->setLayoutSize(width, std::max(0.0, height - top));
    }
}

}  // namespace platform
