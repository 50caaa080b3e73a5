#pragma once

#include "platform/views/ButtonSkinBase.hpp"

namespace platform {

// The framework's skin of a tab: icon above label over a transparent area that takes touches, a bar
// of the selection colour along the bottom of the selected tab.
class TabBarButtonSkin : public ButtonSkinBase {
public:
    TabBarButtonSkin();

protected:
    void drawBackground(double width, double height) override;
};

}  // namespace platform
