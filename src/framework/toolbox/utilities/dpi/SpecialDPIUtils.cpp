#include "framework/toolbox/utilities/dpi/SpecialDPIUtils.hpp"

#include "platform/display/TextField.hpp"

#include <cmath>

void SpecialDPIUtils::applySpecialDPIToTextfield(platform::TextField& field, double factor) {
    platform::TextFormat format = field.getTextFormat();
    format.size = std::trunc(format.toFont().size) * factor;
    field.setTextFormat(format);
}
