/*
 * Gives ChoiceButtonSkin the two training pictures that ControlSkinAssets registers.
 */
#pragma once

#include "controlskins/ChoiceButtonSkin.hpp"

// The check-up's "training" button.
class TrainingButtonSkin : public ChoiceButtonSkin {
public:
    TrainingButtonSkin() : ChoiceButtonSkin("trainingButtonUp", "trainingButtonDown", 10) {}
};
