/*
 * Builds both picture names once, at construction, and gives the button its fixed size.
 */
#include "controlskins/ShareButtonSkin.hpp"

#include "controlskins/SkinDpi.hpp"
#include "controlskins/assets/ControlSkinAssets.hpp"

ShareButtonSkin::ShareButtonSkin(const std::string& picturePrefix) {
    const std::string dpi = std::to_string(SkinDpi::pictureDPI());
    // For instance "EmailButtonSkin_up240" at class 240.
    const std::string up = picturePrefix + "_up" + dpi, down = picturePrefix + "_down" + dpi;
    upBorderSkin = [up] { return ControlSkinAssets::create(up); };
    downBorderSkin = [down] { return ControlSkinAssets::create(down); };
    setWidth(36);
    setHeight(36);
}

// Left empty so that the base skin's background is not drawn.
void ShareButtonSkin::drawBackground(double, double) {}
