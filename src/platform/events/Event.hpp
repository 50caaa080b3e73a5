#pragma once

#include <memory>
#include <string>

namespace platform {

class EventDispatcher;

// An event of a given type string. Listeners receive it by const reference; the fields a dispatch
// sets (target, current target, cancellation) are kept mutable so that shared constant event objects
// can be dispatched as they are.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    virtual ~Event() = default;
    // A copy is a new event: the dispatch state (target, cancellation, delivery) is not copied.
    Event(const Event& other) : Event(other._type, other._bubbles, other._cancelable) {}
    Event& operator=(const Event&) = delete;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }

    // The dispatcher the event was sent on, and the one whose listeners run now.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    void preventDefault() const;
    bool isDefaultPrevented() const { return _defaultPrevented; }
    // Ends a bubbling delivery after the listeners of the current node.
    void stopPropagation() const { _propagationStopped = true; }
    bool isPropagationStopped() const { return _propagationStopped; }

    // A copy of the same concrete type; subclasses with fields override it.
    virtual std::unique_ptr<Event> clone() const;
    virtual std::string toString() const;

private:
    friend class EventDispatcher;
    std::string _type;
    bool _bubbles;
    bool _cancelable;
    mutable EventDispatcher* _target = nullptr;
    mutable EventDispatcher* _currentTarget = nullptr;
    mutable bool _defaultPrevented = false;
    mutable bool _propagationStopped = false;
    mutable int _inFlight = 0;
};

}  // namespace platform
