#pragma once

#include "platform/views/Skin.hpp"

#include <memory>

namespace platform {

// The framework's slider track: the stock track picture stretched across the skin, its colour
// multiplied by the chromeColor style (a white picture takes the chrome colour). 9 high by default.
class HSliderTrackSkin : public Skin {
protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    std::shared_ptr<DisplayObject> _picture;
};

}  // namespace platform
