#pragma once

#include "platform/views/UIComponent.hpp"

#include <map>
#include <memory>
#include <string>

namespace platform {

class SkinnableComponent;

// The look of a skinnable control. The control (the host) gives the skin its state name ("up", "down",
// "disabled", "upAndSelected", ...); the skin provides the named parts the control drives, reads its
// styles through the host, measures itself, lays its parts out and draws them.
class Skin : public UIComponent {
public:
    std::string typeName() const override { return "Skin"; }

    SkinnableComponent* hostComponent() const { return _host; }
    // Called by the control that wears the skin (nullptr when it takes the skin off).
    virtual void setHostComponent(SkinnableComponent* host);
    // Forgets the host without any redraw (its host is going away).
    void releaseHost() {
        _host = nullptr;
        setStyleParent(nullptr);
    }

    const std::string& currentState() const { return _currentState; }
    // Calls stateChanged when the name differs.
    void setCurrentState(const std::string& state);

    // A part by name, or nullptr.
    std::shared_ptr<DisplayObject> part(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> partAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(part(name));
    }

protected:
    void setPart(const std::string& name, std::shared_ptr<DisplayObject> part);
    // By default the skin is drawn again.
    virtual void stateChanged(const std::string& oldState, const std::string& newState);

private:
    SkinnableComponent* _host = nullptr;
    std::string _currentState;
    std::map<std::string, std::shared_ptr<DisplayObject>> _parts;
};

}  // namespace platform
