/*
 * Selects the share button pictures whose names begin with "FacebookButtonSkin".
 */
#pragma once

#include "controlskins/ShareButtonSkin.hpp"

class FacebookButtonSkin : public ShareButtonSkin {
public:
    FacebookButtonSkin() : ShareButtonSkin("FacebookButtonSkin") {}
};
