/*
 * Registers listeners in a table keyed by event type and delivers events to them synchronously.
 * Both kinds of listener end up in the same add and remove, told apart by their key. Each type's
 * entries stay sorted by priority as they are inserted, so a dispatch just copies them in order
 * and calls them. Entries whose owner is gone are swept out when their type is next added to,
 * removed from or dispatched.
 */
#include "platform/events/EventDispatcher.hpp"

#include <algorithm>

namespace platform {

EventDispatcher::EventDispatcher() : _table(std::make_shared<Table>()) {}

EventDispatcher::~EventDispatcher() = default;

uint64_t EventDispatcher::addEventListener(const std::string& type, Listener listener, int priority) {
    ListenerKey key;
    // Ids start at 1 and member keys keep id 0, so the two kinds of key never compare equal.
    key.id = _nextId++;
    add(type, key, std::move(listener), priority);
    return key.id;
}

void EventDispatcher::removeEventListener(const std::string& type, uint64_t listenerId) {
    ListenerKey key;
    key.id = listenerId;
    remove(type, key);
}

void EventDispatcher::add(const std::string& type, const ListenerKey& key, Listener listener, int priority,
                          std::optional<std::weak_ptr<const void>> owner) {
    auto& entries = (*_table)[type];
    // First, so that a gone object's entry never passes for a new object's at the same address.
    std::erase_if(entries, [](const Entry& e) { return e.ownerGone(); });
    for (const auto& entry : entries)
        if (entry.key == key) return;
    Entry entry{key, priority, _nextOrder++, std::make_shared<const Call>(Call{std::move(listener), std::move(owner)})};
    // Stops at the first entry of strictly lower priority, so equals keep their registration
    // order: with priorities 5, 0, 0, a new 3 goes to index 1 and a new 0 to the end.
    auto at = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.priority < priority; });
    entries.insert(at, std::move(entry));
}

void EventDispatcher::remove(const std::string& type, const ListenerKey& key) {
    auto found = _table->find(type);
    if (found == _table->end()) return;
    auto& entries = found->second;
    std::erase_if(entries, [&](const Entry& e) { return e.key == key || e.ownerGone(); });
    if (entries.empty()) _table->erase(found);
}

bool EventDispatcher::has(const std::string& type, const ListenerKey& key) const {
    auto found = _table->find(type);
    if (found == _table->end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [&](const Entry& e) { return e.key == key && !e.ownerGone(); });
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto found = _table->find(type);
    return found != _table->end() &&
           std::any_of(found->second.begin(), found->second.end(), [](const Entry& e) { return !e.ownerGone(); });
}

bool EventDispatcher::dispatchEvent(const Event& event) {
    auto found = _table->find(event.type());
    // With no live listener the event is left untouched, its target included, and counts as not
    // cancelled.
    if (found == _table->end()) return true;
    std::erase_if(found->second, [](const Entry& e) { return e.ownerGone(); });
    if (found->second.empty()) {
        _table->erase(found);
        return true;
    }

    std::unique_ptr<Event> copy;
    const Event* delivered = &event;
    // The delivery state lives in the event itself, so sending it again from inside a listener
    // would overwrite the target the outer dispatch still shows. The clone has its own state.
    if (event._inFlight > 0) {
        copy = event.clone();
        delivered = copy.get();
    }
    // Listeners may add or remove entries while running, which would invalidate iterators into the
    // vector; the shared pointers also keep a removed call alive until this dispatch ends.
    std::vector<std::shared_ptr<const Call>> snapshot;
    snapshot.reserve(found->second.size());
    for (const auto& entry : found->second) snapshot.push_back(entry.call);

    // Held so that a listener may destroy this dispatcher without pulling the table from under us.
    auto keepTable = _table;
    delivered->_target = this;
    delivered->_currentTarget = this;
    // A reused event may still carry the cancellation of an earlier dispatch.
    delivered->_defaultPrevented = false;
    // The destructor lowers the count even when a listener throws. The guard is declared after the
    // copy, so it is destroyed while the copy still exists.
    struct InFlight {
        const Event* event;
        explicit InFlight(const Event* e) : event(e) { ++event->_inFlight; }
        ~InFlight() { --event->_inFlight; }
    } inFlight(delivered);

    // Checked right before each call, because an earlier listener may have destroyed a later one's
    // object.
    for (const auto& call : snapshot)
        if (!call->ownerGone()) call->listener(*delivered);
    // Read from the object the listeners saw: when that was a copy, a cancellation shows in this
    // result but not on the caller's event.
    return !(delivered->cancelable() && delivered->isDefaultPrevented());
}

}  // namespace platform
