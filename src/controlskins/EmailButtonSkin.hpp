/*
 * Selects the share button pictures whose names begin with "EmailButtonSkin".
 */
#pragma once

#include "controlskins/ShareButtonSkin.hpp"

class EmailButtonSkin : public ShareButtonSkin {
public:
    EmailButtonSkin() : ShareButtonSkin("EmailButtonSkin") {}
};
