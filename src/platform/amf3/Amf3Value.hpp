#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct Amf3Array;
struct Amf3Object;
template <class Item>
struct Amf3Vector;
class Amf3Value;

struct Amf3Undefined {
    bool operator==(const Amf3Undefined&) const = default;
};

// A date: milliseconds since 1970-01-01T00:00:00Z.
struct Amf3Date {
    double millis = 0;
};

// An XML value, kept as its text; `document` marks the legacy XMLDocument marker.
struct Amf3Xml {
    std::string text;
    bool document = false;
};

using Amf3ByteArray = std::vector<std::uint8_t>;

// One AMF3 value. Arrays, objects, byte arrays and vectors are held through shared pointers: a value
// reached twice is one object, which the writer sends once and then by reference, and which the
// reader gives back shared in the same way.
class Amf3Value {
public:
    using Storage = std::variant<Amf3Undefined, std::nullptr_t, bool, std::int32_t, double, std::string, Amf3Date,
                                 Amf3Xml, std::shared_ptr<Amf3Array>, std::shared_ptr<Amf3Object>,
                                 std::shared_ptr<Amf3ByteArray>, std::shared_ptr<Amf3Vector<std::int32_t>>,
                                 std::shared_ptr<Amf3Vector<std::uint32_t>>, std::shared_ptr<Amf3Vector<double>>,
                                 std::shared_ptr<Amf3Vector<Amf3Value>>>;

    Amf3Value() = default;  // undefined
    template <class T>
        requires std::is_constructible_v<Storage, T&&>
    Amf3Value(T&& value) : _storage(std::forward<T>(value)) {}
    Amf3Value(const char* text) : _storage(std::string(text)) {}

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(_storage);
    }
    // The held alternative, or null when the value holds another one.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&_storage);
    }
    const Storage& storage() const { return _storage; }

    // A short name of the held kind for error texts: "undefined", "null", "boolean", "integer", ...
    std::string kindName() const;

private:
    Storage _storage;
};

}  // namespace platform
