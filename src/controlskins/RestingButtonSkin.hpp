/*
 * Passes the resting pictures and a first top padding of 20.
 */
#pragma once

#include "controlskins/ChoiceButtonSkin.hpp"

// The check-up's "resting" button.
class RestingButtonSkin : public ChoiceButtonSkin {
public:
    RestingButtonSkin() : ChoiceButtonSkin("restingButtonUp", "restingButtonDown", 20) {}
};
