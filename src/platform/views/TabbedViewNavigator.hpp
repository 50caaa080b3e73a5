#pragma once

#include "platform/views/TabBar.hpp"
#include "platform/views/UIComponent.hpp"
#include "platform/views/ViewNavigator.hpp"

#include <memory>
#include <vector>

namespace platform {

// Tabs of view navigators with a tab bar along the bottom. Only the selected tab's navigator is shown
// and active; selecting another tab deactivates the old tab's active view, then activates the new one.
// All navigators, with their first views, are made when the tabbed navigator is created. The tab bar
// is shown while tabBarVisible is set and the selected tab's active view wants it. A tab chosen by the
// user sends CHANGE; a selection from code sends nothing.
class TabbedViewNavigator : public UIComponent {
public:
    TabbedViewNavigator();
    std::string typeName() const override { return "TabbedViewNavigator"; }

    void addTab(std::shared_ptr<ViewNavigator> navigator);
    const std::vector<std::shared_ptr<ViewNavigator>>& navigators() const { return _navigators; }

    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    std::shared_ptr<ViewNavigator> selectedNavigator() const;
    std::shared_ptr<View> activeView() const;

    const std::shared_ptr<TabBar>& tabBar() const { return _tabBar; }
    bool tabBarVisible() const { return _tabBarVisible; }
    void setTabBarVisible(bool visible);
    // Whether the tab bar shows now.
    bool tabBarShown() const;

    bool isActive() const { return _active; }
    void setActive(bool active);

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void select(int index);
    void refreshTabs();

    std::vector<std::shared_ptr<ViewNavigator>> _navigators;
    std::shared_ptr<TabBar> _tabBar;
    int _selectedIndex = -1;
    bool _tabBarVisible = true;
    bool _active = true;
};

}  // namespace platform
