#pragma once

#include "platform/views/ButtonBarSkin.hpp"

// The application's tab bar: a two-tone chrome background (15 % to 10 % lighter down to 125/255 of the
// height, plain chrome below, at the `backgroundAlpha` style) with a dark and a light line along its top,
// and every tab dressed alike by TabbedViewNavigatorTabBarTabSkin.
class TabbedViewNavigatorTabBarSkin : public platform::ButtonBarSkin {
public:
    static constexpr double borderWeight = 1;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
};
