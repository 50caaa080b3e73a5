/*
 * Holds the items and the selected index, and makes the buttons anew from them when the items
 * change or a skin attaches its parts. The index alone decides the selection: code and clicks both
 * change it first, and showSelection then copies it to the buttons.
 */
#include "platform/views/ButtonBar.hpp"

#include "platform/views/ButtonBarButton.hpp"
#include "platform/views/ButtonBarSkin.hpp"
#include "platform/views/ViewEvents.hpp"

namespace platform {

std::shared_ptr<Skin> ButtonBar::createDefaultSkin() const { return std::make_shared<ButtonBarSkin>(); }

void ButtonBar::setItems(std::vector<ButtonBarItem> items) {
    _items = std::move(items);
    // With index 2 and two new items the selection is dropped; index 1 would stay, even if another
    // item now stands there.
    if (_selectedIndex >= static_cast<int>(_items.size())) _selectedIndex = -1;
    rebuild();
}

void ButtonBar::setSelectedIndex(int index) {
    if (index < -1 || index >= static_cast<int>(_items.size())) index = -1;
    _selectedIndex = index;
    showSelection();
}

std::shared_ptr<ButtonBarButton> ButtonBar::buttonAt(size_t index) const {
    return index < _buttons.size() ? _buttons[index] : nullptr;
}

void ButtonBar::partsAttached() { rebuild(); }

void ButtonBar::partsDetached() {
    for (auto& button : _buttons) {
        if (button->parent()) button->parent()->removeChild(*button);
    }
    _buttons.clear();
}

void ButtonBar::rebuild() {
    auto barSkin = std::dynamic_pointer_cast<ButtonBarSkin>(skin());
    // Without such a skin and its row the items are only stored; partsAttached builds the buttons
    // later.
    if (!barSkin || !barSkin->dataGroup) return;
    // The old buttons must leave the row first, or they would stand beside the new ones.
    partsDetached();
    for (size_t i = 0; i < _items.size(); ++i) {
        auto button = barSkin->createButton(i, _items.size());
        button->setLabel(_items[i].label);
        button->setIcon(_items[i].icon);
        button->setEnabled(enabled());
        button->addEventListener(ViewEvents::BUTTON_CLICK, [this, i](const Event&) { onButtonClick(i); });
        barSkin->dataGroup->addElement(button);
        _buttons.push_back(button);
    }
    showSelection();
    invalidateSize();
}

void ButtonBar::showSelection() {
    for (size_t i = 0; i < _buttons.size(); ++i) _buttons[i]->setSelected(static_cast<int>(i) == _selectedIndex);
}

void ButtonBar::onButtonClick(size_t index) {
    if (static_cast<int>(index) == _selectedIndex) return;
    _selectedIndex = static_cast<int>(index);
    showSelection();
    // Sent last, so listeners already see the new index and the updated buttons.
    dispatchEvent(Event(ViewEvents::CHANGE));
}

}  // namespace platform
