/*
 * Lets the segments between the ends be built without arguments, as their factory needs.
 */
#pragma once

#include "controlskins/ActionContentButtonBarButtonSkin.hpp"

class ActionContentButtonBarMiddleButtonSkin : public ActionContentButtonBarButtonSkin {
public:
    ActionContentButtonBarMiddleButtonSkin() : ActionContentButtonBarButtonSkin(Position::Middle) {}
};
