#pragma once

#include "platform/views/ButtonBarButtonSkin.hpp"

// A flat segment of the action bar's button bar: one fill of selectionColor while selected, chromeColor
// otherwise (pressing does not change it), rounded on the bar's outer ends only; the label sits at the
// segment's top edge and its shadow one pixel lower.
class ActionContentButtonBarButtonSkin : public platform::ButtonBarButtonSkin {
protected:
    explicit ActionContentButtonBarButtonSkin(Position position) : ButtonBarButtonSkin(position) {}

    void drawBackground(double width, double height) override;
    void layoutContents(double width, double height) override;
};
