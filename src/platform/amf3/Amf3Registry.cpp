#include "platform/amf3/Amf3Registry.hpp"

namespace platform {

Amf3Registry& Amf3Registry::shared() {
    static Amf3Registry registry;
    return registry;
}

const Amf3TypeDescriptor* Amf3Registry::findByName(const std::string& typeName) const {
    auto found = _byName.find(typeName);
    return found == _byName.end() ? nullptr : found->second.get();
}

const Amf3TypeDescriptor* Amf3Registry::findByType(std::type_index type) const {
    auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second.get();
}

std::shared_ptr<Amf3TypeDescriptor> Amf3Registry::add(std::string typeName, std::type_index type) {
    // A name moved to another C++ type no longer names the old one when it is written.
    if (auto previous = _byName.find(typeName); previous != _byName.end()) {
        auto oldType = _byType.find(previous->second->type);
        if (oldType != _byType.end() && oldType->second == previous->second) _byType.erase(oldType);
    }
    auto descriptor = std::make_shared<Amf3TypeDescriptor>(Amf3TypeDescriptor{typeName, type, {}, nullptr});
    descriptor->traits = std::make_shared<Amf3Traits>(Amf3Traits{typeName, false, {}});
    _byName[typeName] = descriptor;
    _byType[type] = descriptor;
    return descriptor;
}

}  // namespace platform
