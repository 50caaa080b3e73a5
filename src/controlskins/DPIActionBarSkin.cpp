/*
 * Sets the bar's background and scales its measured size.
 */
#include "controlskins/DPIActionBarSkin.hpp"

#include "controlskins/SkinDpi.hpp"
#include "controlskins/assets/ControlSkinAssets.hpp"

DPIActionBarSkin::DPIActionBarSkin() {
    borderPicture = [] { return ControlSkinAssets::create("ActionBarBackground"); };
    dropShadowHeight = 0;
}

// The base measures first, since the factor multiplies its result: 50 becomes 75 at 1.5.
void DPIActionBarSkin::measure() {
    platform::ActionBarSkin::measure();
    const double f = SkinDpi::specialDpiFactor();
    setMeasuredSize(measuredWidth() * f, measuredHeight() * f);
}
