/*
 * Lets the bar's last segment be built without arguments, as its factory needs.
 */
#pragma once

#include "controlskins/ActionContentButtonBarButtonSkin.hpp"

class ActionContentButtonBarLastButtonSkin : public ActionContentButtonBarButtonSkin {
public:
    ActionContentButtonBarLastButtonSkin() : ActionContentButtonBarButtonSkin(Position::Last) {}
};
