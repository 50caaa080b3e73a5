#pragma once

#include "platform/amf3/Amf3Object.hpp"
#include "platform/amf3/Amf3Value.hpp"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace platform {

class Amf3RecordDecoder;
class Amf3RecordEncoder;

// One field of a registered record: its name in the traits and how its value is read from and
// written into a record given as an untyped pointer to the registered C++ type.
struct Amf3FieldBinding {
    std::string name;
    std::function<Amf3Value(const void* record, Amf3RecordEncoder& encoder)> get;
    std::function<void(void* record, const Amf3Value& value, Amf3RecordDecoder& decoder)> set;
};

// A registered record type: the type name its objects carry, the C++ type, its fields in the order
// they are written, and the traits every object of it is written with.
struct Amf3TypeDescriptor {
    std::string typeName;
    std::type_index type;
    std::vector<Amf3FieldBinding> fields;
    std::shared_ptr<const Amf3Traits> traits;

    const Amf3FieldBinding* findField(const std::string& name) const;
};

}  // namespace platform
