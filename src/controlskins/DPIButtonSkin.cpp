/*
 * Lets the base skin measure first, then scales both the preferred and the minimum size.
 */
#include "controlskins/DPIButtonSkin.hpp"

#include "controlskins/SkinDpi.hpp"

void DPIButtonSkin::measure() {
    platform::ButtonSkin::measure();
    const double f = SkinDpi::specialDpiFactor();
    setMeasuredSize(measuredWidth() * f, measuredHeight() * f);
    setMeasuredMinSize(measuredMinWidth() * f, measuredMinHeight() * f);
}
