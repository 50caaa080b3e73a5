/*
 * Gives the whole program one event channel, so a sender and a listener need no reference to each
 * other. Each operation forwards to the dispatcher that bus returns, so listeners added in either
 * form share it.
 */
#pragma once

#include "platform/events/EventDispatcher.hpp"

// The application-wide event bus: one shared dispatcher behind static operations, with the delivery
// guarantees of platform::EventDispatcher.
class ApplicationEventDispatcher {
public:
    ApplicationEventDispatcher() = delete;

    // Keep the returned id: together with the type it is what removeEventListener needs to take
    // this listener off again.
    static uint64_t addEventListener(const std::string& type, platform::EventDispatcher::Listener listener,
                                     int priority = 0) {
        return bus().addEventListener(type, std::move(listener), priority);
    }
    static void removeEventListener(const std::string& type, uint64_t listenerId) {
        bus().removeEventListener(type, listenerId);
    }
    // Returns no id; the same type, object and method identify the listener when it is removed.
    template <class T, class E>
    static void addEventListener(const std::string& type, T* object, void (T::*method)(const E&), int priority = 0) {
        bus().addEventListener(type, object, method, priority);
    }
    template <class T, class E>
    static void removeEventListener(const std::string& type, T* object, void (T::*method)(const E&)) {
        bus().removeEventListener(type, object, method);
    }
    static bool dispatchEvent(const platform::Event& event) { return bus().dispatchEvent(event); }
    static bool hasEventListener(const std::string& type) { return bus().hasEventListener(type); }
    static bool willTrigger(const std::string& type) { return bus().willTrigger(type); }

    // Gives the dispatcher itself, for code that works on an EventDispatcher.
    static platform::EventDispatcher& bus();
};
