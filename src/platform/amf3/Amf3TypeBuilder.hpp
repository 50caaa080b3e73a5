#pragma once

#include "platform/amf3/Amf3Convert.hpp"
#include "platform/amf3/Amf3Object.hpp"
#include "platform/amf3/Amf3Registry.hpp"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace platform {

// Adds the fields of a record type being defined in an Amf3Registry, in the order they are written.
// A field of a base class is given by its member pointer too (&Derived::baseField).
template <class Record>
class Amf3TypeBuilder {
public:
    explicit Amf3TypeBuilder(std::shared_ptr<Amf3TypeDescriptor> descriptor) : _descriptor(std::move(descriptor)) {}

    template <class Value, class Owner>
        requires std::is_base_of_v<Owner, Record>
    Amf3TypeBuilder& field(std::string name, Value Owner::*member) {
        add(std::move(name),
            [member](const void* record, Amf3RecordEncoder& encoder) {
                return Amf3Convert<Value>::encode(static_cast<const Record*>(record)->*member, encoder);
            },
            [member](void* record, const Amf3Value& value, Amf3RecordDecoder& decoder) {
                Amf3Convert<Value>::decode(value, static_cast<Record*>(record)->*member, decoder);
            });
        return *this;
    }

    // A date held as milliseconds since the epoch, written as an AMF3 date; an empty optional is null.
    template <class Owner>
        requires std::is_base_of_v<Owner, Record>
    Amf3TypeBuilder& dateField(std::string name, double Owner::*member) {
        add(std::move(name),
            [member](const void* record, Amf3RecordEncoder&) -> Amf3Value {
                return Amf3Date{static_cast<const Record*>(record)->*member};
            },
            [member](void* record, const Amf3Value& value, Amf3RecordDecoder& decoder) {
                static_cast<Record*>(record)->*member = decoder.expect<Amf3Date>(value, "a date").millis;
            });
        return *this;
    }
    template <class Owner>
        requires std::is_base_of_v<Owner, Record>
    Amf3TypeBuilder& dateField(std::string name, std::optional<double> Owner::*member) {
        add(std::move(name),
            [member](const void* record, Amf3RecordEncoder&) -> Amf3Value {
                const auto& date = static_cast<const Record*>(record)->*member;
                if (!date) return nullptr;
                return Amf3Date{*date};
            },
            [member](void* record, const Amf3Value& value, Amf3RecordDecoder& decoder) {
                auto& date = static_cast<Record*>(record)->*member;
                if (value.is<std::nullptr_t>() || value.is<Amf3Undefined>()) {
                    date.reset();
                } else {
                    date = decoder.expect<Amf3Date>(value, "a date").millis;
                }
            });
        return *this;
    }

private:
    template <class Get, class Set>
    void add(std::string name, Get get, Set set) {
        auto traits = std::make_shared<Amf3Traits>(*_descriptor->traits);
        traits->sealedNames.push_back(name);
        _descriptor->traits = std::move(traits);
        _descriptor->fields.push_back(Amf3FieldBinding{std::move(name), std::move(get), std::move(set)});
    }

    std::shared_ptr<Amf3TypeDescriptor> _descriptor;
};

template <class Record>
Amf3TypeBuilder<Record> Amf3Registry::define(std::string typeName) {
    static_assert(std::is_class_v<Record> && std::is_default_constructible_v<Record>,
                  "a registered record is a class constructible without arguments");
    return Amf3TypeBuilder<Record>(add(std::move(typeName), typeid(Record)));
}

}  // namespace platform
