/*
 * Combines a picture per state with colours set while the background is drawn. The base skin does
 * the layout first, then the picture is widened to the left.
 */
#include "controlskins/FlatTransparentActionButtonSkin.hpp"

#include "controlskins/assets/ControlSkinAssets.hpp"
#include "platform/views/ButtonBase.hpp"
#include "platform/views/DrawnPicture.hpp"

FlatTransparentActionButtonSkin::FlatTransparentActionButtonSkin() {
    upBorderSkin = [] { return ControlSkinAssets::create("TransparentActionButton_up"); };
    downBorderSkin = [] { return ControlSkinAssets::create("TransparentActionButton_down"); };
}

void FlatTransparentActionButtonSkin::drawBackground(double width, double height) {
    // An alpha of 0 shows nothing, yet gives the button a filled area to be touched.
    graphics().fillRect(0, 0, width, height, 0xFFFFFF, 0);
    const bool down = currentState() == "down";
    if (hasIcon()) {
        const uint32_t color = down ? getStyleColor("downColor", 0x333333) : getStyleColor("color", 0x000000);
        iconDisplay()->setColorTransform(platform::ColorTransform::tint(color));
        labelDisplay()->setStyle("color", static_cast<double>(color));
    } else {
        // Undoes the tint and the label colour that an earlier draw with an icon may have left
        // behind.
        iconDisplay()->setColorTransform({});
        labelDisplay()->setStyle("color", platform::StyleValue());
    }
}

void FlatTransparentActionButtonSkin::updateDisplayList(double width, double height) {
    platform::ButtonSkinBase::updateDisplayList(width, height);
    if (border()) {
        // Has to follow the base layout to replace its placement. With a border size of 1 and a
        // width of 100, the picture runs from -1 to 100, 101 wide.
        border()->moveTo(-layoutBorderSize, 0);
        platform::setPictureSize(*border(), width + layoutBorderSize, height);
    }
}
