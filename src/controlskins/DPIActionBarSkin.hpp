#pragma once

#include "platform/views/ActionBarSkin.hpp"

// The action bar of the screens: the application's action bar background, no drop shadow, and the
// framework's measured preferred size multiplied by the size factor.
class DPIActionBarSkin : public platform::ActionBarSkin {
public:
    DPIActionBarSkin();

protected:
    void measure() override;
};
