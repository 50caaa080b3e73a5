/*
 * Builds a temporary event from the type and passes it to the dispatcher.
 */
#include "events/ApplicationDataEvent.hpp"

#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"

void ApplicationDataEvent::send(const std::string& type) {
    ApplicationEventDispatcher::dispatchEvent(ApplicationDataEvent(type));
}
