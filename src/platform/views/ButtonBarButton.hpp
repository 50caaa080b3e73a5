#pragma once

#include "platform/views/ToggleButton.hpp"

namespace platform {

// A button of a button bar (and of a tab bar): a toggle button whose selection the bar manages.
class ButtonBarButton : public ToggleButton {
public:
    std::string typeName() const override { return "ButtonBarButton"; }

protected:
    bool togglesOnClick() const override { return false; }
};

}  // namespace platform
