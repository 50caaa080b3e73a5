/*
 * Fills in whatever factories and row are still unset, then gives the row the skin's whole area
 * and takes its measurements from it. The bar calls createButton for each item and puts the
 * results in the row itself.
 */
#include "platform/views/ButtonBarSkin.hpp"

#include "platform/views/ButtonBarButton.hpp"
#include "platform/views/ButtonBarButtonSkin.hpp"

namespace platform {

namespace {
ButtonBarSkin::ButtonFactory stockButton(ButtonBarButtonSkin::Position position) {
    // The position is captured by value because the returned function outlives this call; each
    // call makes a new button with its own skin.
    return [position] {
        auto button = std::make_shared<ButtonBarButton>();
        button->setSkin(std::make_shared<ButtonBarButtonSkin>(position));
        return button;
    };
}
}  // namespace

void ButtonBarSkin::createChildren() {
    if (!firstButton) firstButton = stockButton(ButtonBarButtonSkin::Position::First);
    if (!middleButton) middleButton = stockButton(ButtonBarButtonSkin::Position::Middle);
    if (!lastButton) lastButton = stockButton(ButtonBarButtonSkin::Position::Last);
    if (!dataGroup) dataGroup = std::make_shared<ButtonRow>();
    addElement(dataGroup);
    setPart("dataGroup", dataGroup);
}

std::shared_ptr<ButtonBarButton> ButtonBarSkin::createButton(size_t index, size_t count) const {
    // Three buttons use the first, middle and last factories, two use first and last; testing
    // index 0 first settles the case of one.
    const ButtonFactory& factory = index == 0 ? firstButton : index + 1 == count ? lastButton : middleButton;
    // Calling an empty std::function would throw, so an unset factory gives a plain button.
    return factory ? factory() : std::make_shared<ButtonBarButton>();
}

void ButtonBarSkin::measure() {
    setMeasuredSize(dataGroup->preferredWidth(), dataGroup->preferredHeight());
    setMeasuredMinSize(dataGroup->minWidth(), dataGroup->minHeight());
}

void ButtonBarSkin::updateDisplayList(double width, double height) {
    dataGroup->moveTo(0, 0);
    dataGroup->setLayoutSize(width, height);
}

}  // namespace platform
