#pragma once

#include "platform/views/Group.hpp"

#include <memory>
#include <string>

namespace platform {
class Button;
class DateSpinner;
}  // namespace platform

// The birth-date chooser of the settings screen: a date spinner centred in the panel's width, with
// the Cancel button above its left edge and the Done button above its right edge. The screen decides
// what the buttons do and where the panel stands.
class DateChooserPanel : public platform::Group {
public:
    static constexpr uint32_t BACKGROUND_COLOR = 0x2B2B2B;
    static constexpr double PADDING = 10;

    DateChooserPanel(std::string cancelLabel, std::string doneLabel);
    std::string typeName() const override { return "DateChooserPanel"; }

    const std::shared_ptr<platform::DateSpinner>& dateSpinner() const { return _dateSpinner; }
    const std::shared_ptr<platform::Button>& cancelButton() const { return _cancelButton; }
    const std::shared_ptr<platform::Button>& doneButton() const { return _doneButton; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    double buttonRowHeight() const;

    std::string _cancelLabel, _doneLabel;
    std::shared_ptr<platform::DateSpinner> _dateSpinner;
    std::shared_ptr<platform::Button> _cancelButton, _doneButton;
};
