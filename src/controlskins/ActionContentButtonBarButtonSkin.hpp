#pragma once

#include "platform/views/ButtonBarButtonSkin.hpp"

// A flat segment of the action bar's button bar: one fill of selectionColor while selected, chromeColor
// otherwise (pressing does not change it), rounded on the bar's outer ends only; the label and its
// shadow lie in the middle of the segment, as the base skin lays them out.
class ActionContentButtonBarButtonSkin : public platform::ButtonBarButtonSkin {
protected:
    explicit ActionContentButtonBarButtonSkin(Position position) : ButtonBarButtonSkin(position) {}

    void drawBackground(double width, double height) override;
};
