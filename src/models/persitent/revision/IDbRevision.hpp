#pragma once

#include "platform/events/EventDispatcher.hpp"

// One schema revision: apply starts its work, and "revision_done" is sent on the revision once the
// work is stored.
class IDbRevision : public platform::EventDispatcher {
public:
    virtual void apply() = 0;
};
