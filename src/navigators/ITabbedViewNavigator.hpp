#pragma once

// The five-tab navigator, whose tabs are in the order of ApplicationTabbedViewIndexEnum. Selecting a
// tab from code deactivates the active view of the tab left and activates the one of the tab shown.
class ITabbedViewNavigator {
public:
    virtual ~ITabbedViewNavigator() = default;

    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndex(int index) = 0;
};
