#pragma once

#include "platform/views/ButtonSkinBase.hpp"

// A rounded button filled with the chrome colour (a gradient 10 % lighter at the top at rest, flat
// while pressed) with a label shadow one pixel below the label. It wears the framework's pressed-look
// border at rest and its rest-look border while pressed.
class CustomButtonSkin : public platform::ButtonSkinBase {
public:
    CustomButtonSkin();

protected:
    void drawBackground(double width, double height) override;
};
