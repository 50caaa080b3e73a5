#pragma once

#include "platform/amf3/Amf3Value.hpp"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

namespace platform {

class Amf3Registry;
struct Amf3Object;

// Turns registered C++ records into AMF3 objects for one encoding. A record held by shared pointer
// becomes one object however often it is reached, so the writer sends it again as a reference; a
// record that contains itself through shared pointers is refused (Amf3Error).
class Amf3RecordEncoder {
public:
    explicit Amf3RecordEncoder(const Amf3Registry& registry) : _registry(registry) {}

    // The object of a record of the registered C++ type `type`.
    Amf3Value encodeRecord(const void* record, std::type_index type);
    // The same, once per `record` address for records shared through shared pointers.
    Amf3Value encodeShared(const void* record, std::type_index type);
    // The registered type name of `type`; Amf3Error when it has none.
    const std::string& typeNameOf(std::type_index type) const;

private:
    const Amf3Registry& _registry;
    std::unordered_map<const void*, std::shared_ptr<Amf3Object>> _shared;
    std::unordered_set<const void*> _inProgress;
};

}  // namespace platform
