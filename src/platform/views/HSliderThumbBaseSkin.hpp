#pragma once

#include "platform/views/Skin.hpp"

namespace platform {

// The framework's slider thumb: a disc in the chrome colour, darker while pressed, 29 × 29.
class HSliderThumbBaseSkin : public Skin {
protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;
};

}  // namespace platform
