/*
 * Hands ShareButtonSkin the name with which its registered pictures' names begin.
 */
#pragma once

#include "controlskins/ShareButtonSkin.hpp"

class TwitterButtonSkin : public ShareButtonSkin {
public:
    TwitterButtonSkin() : ShareButtonSkin("TwitterButtonSkin") {}
};
