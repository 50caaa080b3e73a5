#pragma once

// The application's main view stack as the start-up and the screens drive it: the splash view at
// the bottom for the whole run, the tab container pushed above it once, and the failed-measure page,
// the only page ever pushed above the tab container.
class IMainViewNavigator {
public:
    virtual ~IMainViewNavigator() = default;

    virtual void pushTabbedView() = 0;
    virtual void popView() = 0;
};
