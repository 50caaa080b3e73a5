/*
 * Builds AMF3 objects from records by calling the getters of their descriptors. Getters receive
 * this encoder, so nested records can come back through it and share its table of finished objects
 * and its set of open records.
 */
#include "platform/amf3/Amf3RecordEncoder.hpp"

#include "platform/amf3/Amf3Error.hpp"
#include "platform/amf3/Amf3Registry.hpp"

namespace platform {

namespace {

const Amf3TypeDescriptor& descriptorOf(const Amf3Registry& registry, std::type_index type) {
    const Amf3TypeDescriptor* descriptor = registry.findByType(type);
    if (!descriptor)
        throw Amf3Error(std::string("AMF3: no type name is registered for the C++ type ") + type.name());
    return *descriptor;
}

}  // namespace

const std::string& Amf3RecordEncoder::typeNameOf(std::type_index type) const {
    return descriptorOf(_registry, type).typeName;
}

Amf3Value Amf3RecordEncoder::encodeRecord(const void* record, std::type_index type) {
    const Amf3TypeDescriptor& descriptor = descriptorOf(_registry, type);
    auto object = std::make_shared<Amf3Object>();
    object->traits = descriptor.traits;
    object->sealedValues.reserve(descriptor.fields.size());
    // Values are matched to names by position alone, so the field order must agree with the sealed
    // names of the descriptor's traits.
    for (const auto& field : descriptor.fields) object->sealedValues.push_back(field.get(record, *this));
    return object;
}

Amf3Value Amf3RecordEncoder::encodeShared(const void* record, std::type_index type) {
    if (auto found = _shared.find(record); found != _shared.end()) {
        // If A and B both hold C, the second visit returns C's finished object; if A leads back to
        // A, A is still open and is refused.
        if (_inProgress.contains(record)) throw Amf3Error("AMF3: a record contains itself; cycles cannot be written");
        return found->second;
    }
    // Entered before its fields, so that a path back to it is seen as a cycle.
    _shared.emplace(record, nullptr);
    _inProgress.insert(record);
    Amf3Value value = encodeRecord(record, type);
    _inProgress.erase(record);
    // Replaces the null placeholder, so later visits get this same object.
    _shared[record] = *value.as<std::shared_ptr<Amf3Object>>();
    return value;
}

}  // namespace platform
