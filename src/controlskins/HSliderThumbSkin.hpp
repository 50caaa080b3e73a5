#pragma once

#include "platform/views/Skin.hpp"

#include <memory>

// The thumb of the settings' sliders: a bitmap for the device's density, the same at rest and pressed,
// 24 × 24 scaled by the size factor, with an invisible touch area of 40 × 40 from (−5, −5).
class HSliderThumbSkin : public platform::Skin {
public:
    HSliderThumbSkin();

    static constexpr double thumbImageWidth = 24;
    static constexpr double thumbImageHeight = 24;
    static constexpr double hitZoneOffset = 5;
    static constexpr double hitZoneSideLength = 40;

    // The picture shown now (none before the first "up" or "down" state).
    const std::shared_ptr<platform::DisplayObject>& currentThumbSkin() const { return _current; }

protected:
    void stateChanged(const std::string& oldState, const std::string& newState) override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    std::string _pictureName;
    std::shared_ptr<platform::DisplayObject> _normal, _pressed, _current;
};
