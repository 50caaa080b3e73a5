/*
 * Keeps two labels with the same text in step, so that one serves as the other's shadow. Sizes are
 * taken from the front label alone and applied to both.
 */
#include "controlskins/LabelDisplayComponent.hpp"

#include <algorithm>

LabelDisplayComponent::LabelDisplayComponent(const std::string& colorStyleName)
    : _label(std::make_shared<platform::Label>()), _shadow(std::make_shared<platform::Label>()) {
    if (!colorStyleName.empty()) _label->setColorStyleName(colorStyleName);
    _shadow->setColorStyleName("textShadowColor");
    // Added first, so that it lies behind the label.
    addElement(_shadow);
    addElement(_label);
}

void LabelDisplayComponent::setText(const std::string& text) {
    _label->setText(text);
    _shadow->setText(text);
    // The new text may need another size, and even at the same size it has to be placed again.
    invalidateSize();
    invalidateDisplayList();
}

void LabelDisplayComponent::setShadowYOffset(double offset) {
    _shadowYOffset = offset;
    invalidateDisplayList();
}

void LabelDisplayComponent::measure() {
    setMeasuredSize(_label->preferredWidth(), _label->preferredHeight());
    // A minimum width of 0 lets the text be shortened, but its height is kept.
    setMeasuredMinSize(0, _label->preferredHeight());
}

void LabelDisplayComponent::updateDisplayList(double width, double height) {
    const double th = _label->preferredHeight();
    // Text 60 wide in a box of 100 starts at x = 20; in a box of 50 it is cut to 50 and starts at
    // 0.
    const double tw = std::min(width, _label->preferredWidth());
    const double x = (width - tw) / 2, y = (height - th) / 2;
    _label->moveTo(x, y);
    _label->setLayoutSize(tw, th);
    _shadow->moveTo(x, y + _shadowYOffset);
    _shadow->setLayoutSize(tw, th);
    _shadow->setAlpha(getStyleNumber("textShadowAlpha", 0.55));
}
