#pragma once

#include "platform/views/UIComponent.hpp"

namespace platform {

// The row of a button bar: its buttons side by side, all as wide, `gap` apart, as high as the row.
// Measured from the widest and highest button.
class ButtonRow : public UIComponent {
public:
    std::string typeName() const override { return "ButtonRow"; }
    double gap = 0;

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;
};

}  // namespace platform
