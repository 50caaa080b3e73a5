/*
 * Links a skin to the host it takes its styles from, and holds its state name and named parts.
 */
#include "platform/views/Skin.hpp"

#include "platform/views/SkinnableComponent.hpp"

namespace platform {

void Skin::setHostComponent(SkinnableComponent* host) {
    _host = host;
    setStyleParent(host);
    styleChanged("hostComponent");
}

void Skin::setCurrentState(const std::string& state) {
    // An unchanged name stops here, so the host can pass its state at every validation without
    // causing a redraw each time.
    if (state == _currentState) return;
    std::string old = _currentState;
    _currentState = state;
    stateChanged(old, state);
}

void Skin::stateChanged(const std::string&, const std::string&) { invalidateDisplayList(); }

std::shared_ptr<DisplayObject> Skin::part(const std::string& name) const {
    auto found = _parts.find(name);
    return found == _parts.end() ? nullptr : found->second;
}

void Skin::setPart(const std::string& name, std::shared_ptr<DisplayObject> part) { _parts[name] = std::move(part); }

}  // namespace platform
