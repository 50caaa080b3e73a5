#pragma once

#include "platform/views/Group.hpp"

// The check-up screen's panel behind the gauge, the value and its unit: dark and rounded, so that the
// white bar of the neutral gauge and the white value read over the screen's light background. It
// stays narrow, so that the result pages below keep as much of the height as can be.
class CheckUpGaugePanel final : public platform::Group {
public:
    CheckUpGaugePanel();

protected:
    void updateDisplayList(double width, double height) override;
};
