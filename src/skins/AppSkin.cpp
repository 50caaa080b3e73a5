/*
 * Offers one bitmap per density to a single image, added ahead of the base skin's own children,
 * and gives that image the application's full size at every layout.
 */
#include "skins/AppSkin.hpp"

#include "controlskins/assets/ControlSkinAssets.hpp"

void AppSkin::createChildren() {
    platform::ImageSource source;
    for (int dpi : {160, 240, 320, 480}) {
        const std::string name = "AppSkin_background" + std::to_string(dpi);
        // Captured by value: the factory must not depend on the loop's local string.
        source.addVariant(dpi, [name] { return ControlSkinAssets::create(name); });
    }
    _background = addElement(std::make_shared<platform::Image>());
    _background->setScaleMode(platform::Image::ScaleMode::Zoom);
    _background->setSource(source);
    ViewNavigatorApplicationSkin::createChildren();
}

void AppSkin::updateDisplayList(double width, double height) {
    ViewNavigatorApplicationSkin::updateDisplayList(width, height);
    _background->moveTo(0, 0);
    _background->setLayoutSize(width, height);
}
