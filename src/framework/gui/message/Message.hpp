#pragma once

#include <cstdint>
#include <string>

// A user message: in pop-ups, in the console's warnings and (through a subclass) in its queues.
// Immutable once built. The type is stored as given and read back unsigned, so the default -1 reads
// as 4294967295 and matches no type; a negative priority wraps the same way.
class Message {
public:
    // Throws MessageError (MISSING_PARAMETER) for an empty id.
    explicit Message(std::string id, std::string body = "", int type = -1, int priority = 0);
    virtual ~Message() = default;

    const std::string& id() const { return _id; }
    const std::string& body() const { return _body; }
    uint32_t type() const { return _type; }
    uint32_t priority() const { return _priority; }

    virtual std::string toString() const;

private:
    std::string _id;
    std::string _body;
    uint32_t _type;
    uint32_t _priority;
};
