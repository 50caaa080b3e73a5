#pragma once

#include "platform/views/ButtonBarSkin.hpp"

namespace platform {

// The framework's tab bar skin: a chrome background and tabs with their icon above their label, the
// selected tab highlighted in the selection colour.
class TabBarSkin : public ButtonBarSkin {
protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
};

}  // namespace platform
