#pragma once

#include "platform/amf3/Amf3Value.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The traits of an object: its type name ("" for an anonymous object), whether it takes dynamic
// members, and the names of its sealed members in the order their values are written.
struct Amf3Traits {
    std::string className;
    bool dynamic = false;
    std::vector<std::string> sealedNames;
};

// An AMF3 object: traits shared by every object of the same shape, one value per sealed name, and
// the dynamic members of a dynamic object.
struct Amf3Object {
    std::shared_ptr<const Amf3Traits> traits;
    std::vector<Amf3Value> sealedValues;
    std::vector<std::pair<std::string, Amf3Value>> dynamicMembers;

    const std::string& className() const { return traits->className; }
};

}  // namespace platform
