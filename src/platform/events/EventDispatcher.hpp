#pragma once

#include "platform/events/Event.hpp"
#include "platform/events/ListenerOwner.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

// Identity of a listener, so that it can be removed and so that a second registration of the same
// listener for the same type changes nothing. A member listener is identified by its object and its
// member function; a free listener by the id returned when it was added.
struct ListenerKey {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    uint64_t id = 0;

    bool operator==(const ListenerKey&) const = default;
};

// Synchronous event delivery with these guarantees:
// - dispatchEvent calls every listener of the event's type before it returns, higher priority first
//   and, within one priority, in the order of registration;
// - the listeners called are those registered when the dispatch begins: a listener added during the
//   dispatch is first called by the next one, and a listener removed during the dispatch is still
//   called by this one (unless its object is gone, below);
// - registering a listener already registered for the type changes nothing, not even its priority;
//   removing a listener that is not registered is ignored;
// - a member listener ends with its object (a ListenerOwner): once the object is destroyed the
//   listener is never called again, not even by a dispatch that began before, and it no longer counts
//   as registered, so an object made later at the same address registers afresh;
// - an event object that is already being delivered is delivered as a copy, so a shared constant
//   event can be sent by one dispatcher from inside the dispatch of another;
// - a listener that throws ends the dispatch: the exception leaves dispatchEvent and the dispatcher
//   stays usable; the dispatcher may be destroyed by one of its own listeners.
class EventDispatcher : public ListenerOwner {
public:
    using Listener = std::function<void(const Event&)>;

    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // A free listener; keep the returned id to remove it.
    uint64_t addEventListener(const std::string& type, Listener listener, int priority = 0);
    void removeEventListener(const std::string& type, uint64_t listenerId);

    // A member listener, identified by (object, member function); it ends with the object.
    template <class T, class E>
    void addEventListener(const std::string& type, T* object, void (T::*method)(const E&), int priority = 0) {
        static_assert(std::is_base_of_v<ListenerOwner, T>,
                      "an object listening with its member functions derives from platform::ListenerOwner");
        add(type, keyOf(object, method),
            [object, method](const Event& event) { (object->*method)(static_cast<const E&>(event)); }, priority,
            static_cast<const ListenerOwner*>(object)->lifetime());
    }
    template <class T, class E>
    void removeEventListener(const std::string& type, T* object, void (T::*method)(const E&)) {
        remove(type, keyOf(object, method));
    }
    template <class T, class E>
    bool hasListener(const std::string& type, T* object, void (T::*method)(const E&)) const {
        return has(type, keyOf(object, method));
    }

    // Returns false only when a cancelable event was cancelled by a listener.
    bool dispatchEvent(const Event& event);
    bool hasEventListener(const std::string& type) const;
    bool willTrigger(const std::string& type) const { return hasEventListener(type); }

private:
    // What a dispatch calls, shared with its snapshot of the listeners.
    struct Call {
        Listener listener;
        // The object of a member listener; a free listener has none.
        std::optional<std::weak_ptr<const void>> owner;

        bool ownerGone() const { return owner && owner->expired(); }
    };
    struct Entry {
        ListenerKey key;
        int priority;
        uint64_t order;
        std::shared_ptr<const Call> call;

        bool ownerGone() const { return call->ownerGone(); }
    };
    using Table = std::map<std::string, std::vector<Entry>>;

    template <class T, class M>
    static ListenerKey keyOf(T* object, M method) {
        static_assert(sizeof(M) <= sizeof(ListenerKey::method));
        ListenerKey key;
        key.object = object;
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }
    void add(const std::string& type, const ListenerKey& key, Listener listener, int priority,
             std::optional<std::weak_ptr<const void>> owner = std::nullopt);
    void remove(const std::string& type, const ListenerKey& key);
    bool has(const std::string& type, const ListenerKey& key) const;

    std::shared_ptr<Table> _table;
    uint64_t _nextOrder = 1;
    uint64_t _nextId = 1;
};

}  // namespace platform
