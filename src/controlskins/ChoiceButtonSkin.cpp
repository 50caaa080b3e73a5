/*
 * Sets up two state pictures and lays the button out by its width alone, ignoring the height it is
 * given.
 */
#include "controlskins/ChoiceButtonSkin.hpp"

#include "controlskins/assets/ControlSkinAssets.hpp"

ChoiceButtonSkin::ChoiceButtonSkin(const std::string& upPicture, const std::string& downPicture, double topPadding) {
    upBorderSkin = [upPicture] { return ControlSkinAssets::create(upPicture); };
    downBorderSkin = [downPicture] { return ControlSkinAssets::create(downPicture); };
    layoutGap = 5;
    layoutPaddingLeft = layoutPaddingRight = layoutPaddingBottom = 10;
    layoutPaddingTop = topPadding;
    layoutBorderSize = 1;
    measuredDefaultWidth = 40;
    measuredDefaultHeight = 35;
}

void ChoiceButtonSkin::updateDisplayList(double width, double) {
    // A width of 80 uses 80 × 35 / 40 = 70, which makes the top padding 35.
    const double usedHeight = width * measuredDefaultHeight / measuredDefaultWidth;
    // The size is invalidated only when the padding really changes; doing so in each layout would
    // keep asking for another one.
    if (layoutPaddingTop != usedHeight / 2) {
        layoutPaddingTop = usedHeight / 2;
        invalidateSize();
    }
    layoutBorder(width, usedHeight);
    graphics().clear();
    layoutContents(width, usedHeight);
}
