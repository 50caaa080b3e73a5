#pragma once

#include "platform/views/TabbedViewNavigator.hpp"
#include "platform/views/View.hpp"
#include "platform/views/ViewNavigator.hpp"

#include <array>
#include <memory>

// The tab container, pushed above the splash view once the application has started and kept for the
// whole run: the five tab navigators, in the order of ApplicationTabbedViewIndexEnum, each with its
// label from the application translations, its icon and its root view. It opens on the Measure tab
// and registers its tabbed navigator in the global model, unless one is there already.
class TabbedView : public platform::View {
public:
    static constexpr size_t TAB_COUNT = 5;
    // The root view of each tab, by tab index.
    using RootViews = std::array<platform::ViewNavigator::ViewFactory, TAB_COUNT>;

    explicit TabbedView(RootViews rootViews);

    const std::shared_ptr<platform::TabbedViewNavigator>& tabbedViewNavigator() const { return _tabbedViewNavigator; }

protected:
    void createChildren() override;

private:
    RootViews _rootViews;
    std::shared_ptr<platform::TabbedViewNavigator> _tabbedViewNavigator;
};
