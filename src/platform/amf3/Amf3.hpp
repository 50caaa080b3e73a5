#pragma once

// The AMF3 codec (Action Message Format 3), with record types registered under type names.
//
//   #include "platform/amf3/Amf3.hpp"
//
//   struct SignalData { double amplitude = NAN; std::uint32_t captureTime = 0; };
//   struct Window { std::vector<SignalData> points; std::optional<std::string> label; };
//
//   auto& types = platform::Amf3Registry::shared();
//   types.define<SignalData>("quarlix.healthsensors.veltrin.SignalData")
//       .field("amplitude", &SignalData::amplitude)
//       .field("captureTime", &SignalData::captureTime);
//   types.define<Window>("example.Window").field("points", &Window::points).field("label", &Window::label);
//
//   std::string bytes = platform::Amf3::encode(window);          // one AMF3 value
//   Window back = platform::Amf3::decode<Window>(bytes);          // the same record again
//
// - Fields: bool, std::int32_t, std::uint32_t, double, std::string, std::optional<T> (null when
//   empty), std::shared_ptr<T> of a record (null when empty; shared stays shared), nested records,
//   std::vector of double, int32, uint32 (AMF3 vectors), of std::uint8_t (byte array), of records
//   (a vector of objects carrying the element's type name), of anything else (dense array),
//   std::map<std::string, T> (associative array), Amf3Value (any value), and dates held as double
//   milliseconds through Amf3TypeBuilder::dateField. Fields of a base class are registered on the
//   derived record with their member pointers. Whole numbers in number fields read from integers or
//   doubles alike.
// - A typed object reads back as the registered C++ record, built without arguments and then given
//   the fields its traits name; a field the input lacks keeps its initial value.
// - decode is safe on outside input: lengths, counts and references are checked against the input
//   and the tables, nesting is bounded (Amf3Limits), references cannot multiply the data beyond a
//   budget proportional to the input, cycles and unregistered type names are refused, and nothing
//   may follow the value. Every refusal, like a record type that is not registered on encode, is a
//   platform::Amf3Error (a PlatformError) whose text says what went wrong and where; callers turn it
//   into their component's error.
// - Lower level: Amf3Writer::write and Amf3Reader work on the Amf3Value tree (Amf3Array,
//   Amf3Object with Amf3Traits, Amf3Vector, Amf3Date, Amf3Xml, byte arrays).

#include "platform/amf3/Amf3Error.hpp"
#include "platform/amf3/Amf3Limits.hpp"
#include "platform/amf3/Amf3Reader.hpp"
#include "platform/amf3/Amf3Registry.hpp"
#include "platform/amf3/Amf3TypeBuilder.hpp"
#include "platform/amf3/Amf3Value.hpp"
#include "platform/amf3/Amf3Writer.hpp"

#include <string>
#include <string_view>

namespace platform {

class Amf3 {
public:
    // Each decoded byte may stand for this many converted values; references beyond it are refused.
    static constexpr std::size_t VALUES_PER_INPUT_BYTE = 8;

    template <class T>
    static Amf3Value toValue(const T& value, const Amf3Registry& registry = Amf3Registry::shared()) {
        Amf3RecordEncoder encoder(registry);
        return Amf3Convert<T>::encode(value, encoder);
    }

    template <class T>
    static std::string encode(const T& value, const Amf3Registry& registry = Amf3Registry::shared()) {
        return Amf3Writer::write(toValue(value, registry));
    }

    template <class T>
    static T decode(std::string_view bytes, const Amf3Registry& registry = Amf3Registry::shared(),
                    const Amf3Limits& limits = {}) {
        const Amf3Value value = Amf3Reader::readOne(
            bytes, [&registry](const std::string& typeName) { return registry.knows(typeName); }, limits);
        Amf3RecordDecoder decoder(registry, VALUES_PER_INPUT_BYTE * bytes.size() + 1024, limits.maxDepth);
        T result{};
        Amf3Convert<T>::decode(value, result, decoder);
        return result;
    }
};

}  // namespace platform
