#pragma once

#include "platform/views/ButtonBarSkin.hpp"

// The segmented button bar of the action bar (the history's day, week and month filter): first, middle
// and last segments that touch (gap 0).
class ActionContentButtonBarSkin : public platform::ButtonBarSkin {
protected:
    void createChildren() override;
};
