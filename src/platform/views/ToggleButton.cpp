/*
 * Holds the selected flag and exposes it as a suffix on the base class's state name; a change of
 * the flag invalidates both skin state and display.
 */
#include "platform/views/ToggleButton.hpp"

#include "platform/views/ViewEvents.hpp"

namespace platform {

void ToggleButton::setSelected(bool selected) {
    if (_selected == selected) return;
    _selected = selected;
    invalidateSkinState();
    invalidateDisplayList();
}

std::string ToggleButton::getCurrentSkinState() const {
    const std::string base = ButtonBase::getCurrentSkinState();
    return _selected ? base + "AndSelected" : base;
}

void ToggleButton::clicked() {
    if (!togglesOnClick()) return;
    // Precedes the event, so listeners read the new value.
    setSelected(!_selected);
    dispatchEvent(Event(ViewEvents::CHANGE));
}

}  // namespace platform
