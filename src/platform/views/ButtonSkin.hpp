#pragma once

#include "platform/views/ButtonSkinBase.hpp"

namespace platform {

// The framework's standard button skin: the stock border pictures over a chrome fill (the `chromeColor`
// style), a rounded rectangle with a light gradient at rest and flat while pressed.
class ButtonSkin : public ButtonSkinBase {
public:
    ButtonSkin();

protected:
    void drawBackground(double width, double height) override;
};

}  // namespace platform
