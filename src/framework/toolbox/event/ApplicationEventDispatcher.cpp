/*
 * Holds the one dispatcher, created on first use, behind the static operations.
 */
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"

platform::EventDispatcher& ApplicationEventDispatcher::bus() {
    static platform::EventDispatcher instance;
    return instance;
}
