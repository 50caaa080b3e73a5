#pragma once

#include "platform/views/ButtonSkinBase.hpp"

// A button of the action bar without a background of its own: the whole button takes touches through
// an invisible fill. With an icon, the icon and the label take the `downColor` style while pressed and
// the `color` style otherwise; without one the label keeps its styled colour. The state's picture
// reaches one border width beyond the button's left edge.
class FlatTransparentActionButtonSkin : public platform::ButtonSkinBase {
public:
    FlatTransparentActionButtonSkin();

protected:
    void drawBackground(double width, double height) override;
    void updateDisplayList(double width, double height) override;
};
