#pragma once

#include <memory>

namespace platform {

class EventDispatcher;

// The base of every object that registers its own member functions as listeners. Its listeners end
// with it: once the object is destroyed no dispatcher calls them again, not even a dispatch already
// under way, and no dispatcher reports them as registered. The owner keeps no list of the
// dispatchers it listens to, so owners and dispatchers may be destroyed in any order.
//
// Every dispatcher is an owner, so display objects, views and services need nothing more; any other
// class that listens with its member functions derives from this class. The object stays callable
// until this base is destroyed, after the derived class's own destructor and members: a class whose
// members send events to it while they are destroyed removes those listeners itself first.
class ListenerOwner {
protected:
    ListenerOwner() = default;
    // A copy or a moved-to object is another object: it has no listeners of its own yet.
    ListenerOwner(const ListenerOwner&) noexcept {}
    ListenerOwner& operator=(const ListenerOwner&) noexcept { return *this; }
    ~ListenerOwner() = default;

private:
    friend class EventDispatcher;
    // Expires when the owner is destroyed; made at the first registration.
    std::weak_ptr<const void> lifetime() const;

    mutable std::shared_ptr<const void> _lifetime;
};

}  // namespace platform
