#pragma once

#include "platform/views/Skin.hpp"
#include "platform/views/UIComponent.hpp"

#include <memory>

namespace platform {

class ToggleSwitch;

// The framework's plain toggle switch skin: a pill-shaped track, accent-coloured while on, and a round
// thumb. Its parts "track" and "thumb" are components, so their widths are their laid-out sizes.
class ToggleSwitchBaseSkin : public Skin {
public:
    ToggleSwitch* toggleSwitch() const;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

    std::shared_ptr<UIComponent> track;
    std::shared_ptr<UIComponent> thumb;
};

}  // namespace platform
