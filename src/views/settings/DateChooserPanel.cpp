/*
 * Lays out a date spinner under two buttons on a filled background. measure asks for the room the
 * children's preferred sizes need, and updateDisplayList places them by the same sums, so a change
 * to one must be made in the other.
 */
#include "views/settings/DateChooserPanel.hpp"

#include "platform/views/Button.hpp"
#include "platform/views/DateSpinner.hpp"

#include <algorithm>

DateChooserPanel::DateChooserPanel(std::string cancelLabel, std::string doneLabel)
    : Group(Layout::Basic), _cancelLabel(std::move(cancelLabel)), _doneLabel(std::move(doneLabel)) {
    setPercentWidth(100);
}

void DateChooserPanel::createChildren() {
    Group::createChildren();
    _cancelButton = addElement(std::make_shared<platform::Button>());
    _cancelButton->setLabel(_cancelLabel);
    _doneButton = addElement(std::make_shared<platform::Button>());
    _doneButton->setLabel(_doneLabel);
    _dateSpinner = addElement(std::make_shared<platform::DateSpinner>());
}

// The taller button sets the height for both, so their edges line up.
double DateChooserPanel::buttonRowHeight() const {
    return std::max(_cancelButton->preferredHeight(), _doneButton->preferredHeight());
}

void DateChooserPanel::measure() {
    // PADDING also keeps the buttons apart: with a spinner of 200 and buttons of 90 and 80, the
    // row needs 180, so the width is 200 plus 20.
    const double width = std::max(_dateSpinner->preferredWidth(),
                                  _cancelButton->preferredWidth() + _doneButton->preferredWidth() + PADDING);
    setMeasuredSize(width + 2 * PADDING, 3 * PADDING + buttonRowHeight() + _dateSpinner->preferredHeight());
    setMeasuredMinSize(measuredWidth(), measuredHeight());
}

void DateChooserPanel::updateDisplayList(double width, double height) {
    graphics().clear();
    graphics().beginFill(BACKGROUND_COLOR);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();

    // A panel 320 wide with a spinner of 200 starts it at 60.
    const double spinnerWidth = _dateSpinner->preferredWidth();
    const double spinnerLeft = (width - spinnerWidth) / 2;
    const double rowHeight = buttonRowHeight();
    _cancelButton->moveTo(spinnerLeft, PADDING);
    _cancelButton->setLayoutSize(_cancelButton->preferredWidth(), rowHeight);
    _doneButton->moveTo(spinnerLeft + spinnerWidth - _doneButton->preferredWidth(), PADDING);
    _doneButton->setLayoutSize(_doneButton->preferredWidth(), rowHeight);
    _dateSpinner->moveTo(spinnerLeft, 2 * PADDING + rowHeight);
    _dateSpinner->setLayoutSize(spinnerWidth, _dateSpinner->preferredHeight());
}
