#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.hpp"

// The notices of the schema revisions, sent on the revision objects themselves, not on the bus.
class DbRevisionEvent : public platform::Event {
public:
    static inline const std::string REVISION_DONE = "revision_done";
    static inline const std::string ALL_REVISIONS_DONE = "all_revisions_done";

    explicit DbRevisionEvent(std::string type) : Event(std::move(type), false, false) {}

    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<DbRevisionEvent>(*this); }
};
