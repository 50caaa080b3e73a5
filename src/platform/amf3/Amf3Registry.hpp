#pragma once

#include "platform/amf3/Amf3TypeDescriptor.hpp"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace platform {

template <class Record>
class Amf3TypeBuilder;

// Record types known to the codec by their type names. A type name maps to the C++ record type,
// which is built without arguments when read, and to its fields. Defining a name again replaces
// what it stood for (the engine defines its names each time one is constructed). Used from the
// event loop's thread.
class Amf3Registry {
public:
    // The registry of the application, which the deep copy and the record file use.
    static Amf3Registry& shared();

    // Registers `Record` under `typeName` with no fields yet; the fields are added on the builder:
    //   registry.define<SignalData>("quarlix.healthsensors.veltrin.SignalData")
    //       .field("amplitude", &SignalData::amplitude)
    //       .field("captureTime", &SignalData::captureTime);
    // Defined in Amf3TypeBuilder.hpp (included by Amf3.hpp).
    template <class Record>
    Amf3TypeBuilder<Record> define(std::string typeName);

    bool knows(const std::string& typeName) const { return _byName.contains(typeName); }
    const Amf3TypeDescriptor* findByName(const std::string& typeName) const;
    const Amf3TypeDescriptor* findByType(std::type_index type) const;

private:
    std::shared_ptr<Amf3TypeDescriptor> add(std::string typeName, std::type_index type);

    std::unordered_map<std::string, std::shared_ptr<Amf3TypeDescriptor>> _byName;
    std::unordered_map<std::type_index, std::shared_ptr<Amf3TypeDescriptor>> _byType;
};

}  // namespace platform
