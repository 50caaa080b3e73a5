/*
 * Lets the bar's first segment be built without arguments, as its factory needs.
 */
#pragma once

#include "controlskins/ActionContentButtonBarButtonSkin.hpp"

// Fixes the segment's position as First when the skin is constructed.
class ActionContentButtonBarFirstButtonSkin : public ActionContentButtonBarButtonSkin {
public:
    ActionContentButtonBarFirstButtonSkin() : ActionContentButtonBarButtonSkin(Position::First) {}
};
