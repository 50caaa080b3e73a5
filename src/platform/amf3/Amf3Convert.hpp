/*
 * Chooses at compile time, by template specialization, how each C++ field type becomes an AMF3
 * value and back. Containers and wrappers call the conversion of their element type, while records
 * go to the encoder or decoder, which finds their registered fields by type. The decoder passed
 * along also carries a budget: conversions that copy strings or collections charge it through
 * spend, so repeated references to one value are paid for each time they are expanded.
 */
#pragma once

#include "platform/amf3/Amf3Array.hpp"
#include "platform/amf3/Amf3RecordDecoder.hpp"
#include "platform/amf3/Amf3RecordEncoder.hpp"
#include "platform/amf3/Amf3Value.hpp"
#include "platform/amf3/Amf3Vector.hpp"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace platform {

// How a C++ type travels in AMF3. `encode` gives its value, `decode` fills a C++ value from one.
//   bool                        boolean
//   std::int32_t, std::uint32_t integer when it fits in 29 bits, else double; read from either
//   double                      double; read from an integer too
//   std::string                 string
//   Amf3Value                   itself (any value)
//   std::optional<T>            null or T
//   std::shared_ptr<T>          null or T, one object however often it is reached
//   std::vector<double>, <std::int32_t>, <std::uint32_t>   the vector of that number type
//   std::vector<std::uint8_t>   byte array
//   std::vector<T> of records   vector of objects carrying T's type name (a dense array reads too)
//   std::vector<T>, other T     dense array
//   std::map<std::string, T>    associative array
//   any other class             a record registered in the Amf3Registry
// Dates are plain doubles of milliseconds in records; Amf3TypeBuilder::dateField writes them as dates.
template <class T>
struct Amf3Convert {
    // Reached by any type without a specialization below. A float or 64-bit integer field
    // therefore stops the build here, since it is not a class.
    static_assert(std::is_class_v<T> && std::default_initializable<T>,
                  "an AMF3 field must be a supported type or a record constructible without arguments");
    // Read by the vector conversion to choose between a typed object vector and a dense array, and
    // by the shared pointer conversion to refuse non-records.
    static constexpr bool isRecord = true;

    static Amf3Value encode(const T& record, Amf3RecordEncoder& encoder) {
        // The type is the declared T, not the dynamic type, so an object of a derived class is
        // written as its declared type.
        return encoder.encodeRecord(&record, typeid(T));
    }
    static void decode(const Amf3Value& value, T& record, Amf3RecordDecoder& decoder) {
        decoder.decodeRecord(value, &record, typeid(T));
    }
};

// Numbers read from an integer or a double; a double stored into an integer field truncates toward
// zero and wraps modulo 2^32, NaN and the infinities giving 0.
struct Amf3Numbers {
    static double numberOf(const Amf3Value& value, Amf3RecordDecoder& decoder) {
        if (const auto* integer = value.as<std::int32_t>()) return *integer;
        return decoder.expect<double>(value, "a number");
    }
    // For example, -1.5 truncates to -1 and becomes 4294967295, while 4294967301 becomes 5.
    static std::uint32_t wrapped(double number) {
        // Needed first: fmod of an infinity is NaN, and converting NaN to an integer is undefined.
        if (!std::isfinite(number)) return 0;
        const double truncated = std::trunc(number);
        const double modulo = std::fmod(truncated, 4294967296.0);
        // The adjusted remainder lies from 0 up to but not including 2^32, so it fits the 64-bit
        // integer exactly.
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(modulo < 0 ? modulo + 4294967296.0 : modulo));
    }
};

template <>
struct Amf3Convert<bool> {
    static constexpr bool isRecord = false;
    static Amf3Value encode(bool value, Amf3RecordEncoder&) { return value; }
    static void decode(const Amf3Value& value, bool& out, Amf3RecordDecoder& decoder) {
        out = decoder.expect<bool>(value, "a boolean");
    }
};

template <>
struct Amf3Convert<double> {
    static constexpr bool isRecord = false;
    static Amf3Value encode(double value, Amf3RecordEncoder&) { return value; }
    static void decode(const Amf3Value& value, double& out, Amf3RecordDecoder& decoder) {
        out = Amf3Numbers::numberOf(value, decoder);
    }
};

template <>
struct Amf3Convert<std::int32_t> {
    static constexpr bool isRecord = false;
    static Amf3Value encode(std::int32_t value, Amf3RecordEncoder&) { return value; }
    static void decode(const Amf3Value& value, std::int32_t& out, Amf3RecordDecoder& decoder) {
        if (const auto* integer = value.as<std::int32_t>()) {
            out = *integer;
            return;
        }
        // The upper half of the unsigned range becomes negative: 4294967295 reads as -1.
        out = static_cast<std::int32_t>(Amf3Numbers::wrapped(Amf3Numbers::numberOf(value, decoder)));
    }
};

template <>
struct Amf3Convert<std::uint32_t> {
    static constexpr bool isRecord = false;
    static Amf3Value encode(std::uint32_t value, Amf3RecordEncoder&) {
        // Integers in an Amf3Value are signed 32-bit. A larger value such as 3000000000 goes out
        // as a double, which holds it exactly, instead of turning negative.
        if (value <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
            return static_cast<std::int32_t>(value);
        return static_cast<double>(value);
    }
    static void decode(const Amf3Value& value, std::uint32_t& out, Amf3RecordDecoder& decoder) {
        // A negative integer wraps as well: -1 reads as 4294967295.
        out = Amf3Numbers::wrapped(Amf3Numbers::numberOf(value, decoder));
    }
};

template <>
struct Amf3Convert<std::string> {
    static constexpr bool isRecord = false;
    static Amf3Value encode(const std::string& value, Amf3RecordEncoder&) { return value; }
    static void decode(const Amf3Value& value, std::string& out, Amf3RecordDecoder& decoder) {
        out = decoder.expect<std::string>(value, "a string");
        // A string costs one unit plus one per eight bytes, so 80 bytes cost 11.
        decoder.spend(1 + out.size() / 8);
    }
};

template <>
struct Amf3Convert<Amf3Value> {
    static constexpr bool isRecord = false;
    static Amf3Value encode(const Amf3Value& value, Amf3RecordEncoder&) { return value; }
    // The value is kept unconverted; arrays, vectors and byte arrays inside it are held by shared
    // pointer and stay shared with the decoded tree.
    static void decode(const Amf3Value& value, Amf3Value& out, Amf3RecordDecoder&) { out = value; }
};

template <class T>
struct Amf3Convert<std::optional<T>> {
    // Passed through from T, so a vector of optional records is still a typed object vector, with
    // null for the empty entries.
    static constexpr bool isRecord = Amf3Convert<T>::isRecord;
    static Amf3Value encode(const std::optional<T>& value, Amf3RecordEncoder& encoder) {
        if (!value) return nullptr;
        return Amf3Convert<T>::encode(*value, encoder);
    }
    static void decode(const Amf3Value& value, std::optional<T>& out, Amf3RecordDecoder& decoder) {
        // Undefined counts as empty, just like null.
        if (value.is<std::nullptr_t>() || value.is<Amf3Undefined>()) {
            out.reset();
            return;
        }
        // Starts from a fresh T, so fields missing from the input get their initial values and not
        // those of an earlier content.
        out.emplace();
        Amf3Convert<T>::decode(value, *out, decoder);
    }
};

template <class T>
struct Amf3Convert<std::shared_ptr<T>> {
    static_assert(Amf3Convert<T>::isRecord, "a shared pointer field must point to a record");
    static constexpr bool isRecord = true;
    static Amf3Value encode(const std::shared_ptr<T>& value, Amf3RecordEncoder& encoder) {
        if (!value) return nullptr;
        // The encoder receives the record's address, not a copy, so pointers to the same record
        // can be recognised as one object.
        return encoder.encodeShared(value.get(), typeid(T));
    }
    static void decode(const Amf3Value& value, std::shared_ptr<T>& out, Amf3RecordDecoder& decoder) {
        if (value.is<std::nullptr_t>() || value.is<Amf3Undefined>()) {
            out.reset();
            return;
        }
        // The callback builds and fills a new record and returns it without its type. The cast
        // back relies on typeid(T) being passed with the request, so the two types must be kept
        // the same.
        out = std::static_pointer_cast<T>(decoder.decodeShared(value, typeid(T), [&] {
            auto record = std::make_shared<T>();
            Amf3Convert<T>::decode(value, *record, decoder);
            return std::shared_ptr<void>(record);
        }));
    }
};

// The vectors of numbers and the byte array: one AMF3 vector kind each.
template <class Item, class Held>
struct Amf3NumberVectorConvert {
    static constexpr bool isRecord = false;
    // Held names the AMF3 container, which for bytes is a plain array and otherwise a structure
    // with an items member; the branches here and in decode follow that difference.
    static Amf3Value encode(const std::vector<Item>& items, Amf3RecordEncoder&) {
        if constexpr (std::is_same_v<Held, Amf3ByteArray>) {
            return std::make_shared<Amf3ByteArray>(items);
        } else {
            return std::make_shared<Held>(Held{false, items});
        }
    }
    static void decode(const Amf3Value& value, std::vector<Item>& out, Amf3RecordDecoder& decoder) {
        // The kind must match exactly: a field of signed integers takes neither a vector of uint
        // nor a dense array.
        const auto& held = decoder.expect<std::shared_ptr<Held>>(value, expected());
        if constexpr (std::is_same_v<Held, Amf3ByteArray>) {
            // Charged before the copy. Bytes cost an eighth of a unit each, so 800 bytes cost 101
            // units where 800 numbers cost 801.
            decoder.spend(1 + held->size() / 8);
            out = *held;
        } else {
            decoder.spend(1 + held->items.size());
            out = held->items;
        }
    }
    static const char* expected() {
        if constexpr (std::is_same_v<Item, double>) return "a vector of double";
        if constexpr (std::is_same_v<Item, std::int32_t>) return "a vector of int";
        if constexpr (std::is_same_v<Item, std::uint32_t>) return "a vector of uint";
        return "a byte array";
    }
};

// These full specializations win over the general vector conversion below, which would write the
// numbers as a dense array.
template <>
struct Amf3Convert<std::vector<double>> : Amf3NumberVectorConvert<double, Amf3Vector<double>> {};
template <>
struct Amf3Convert<std::vector<std::int32_t>> : Amf3NumberVectorConvert<std::int32_t, Amf3Vector<std::int32_t>> {};
template <>
struct Amf3Convert<std::vector<std::uint32_t>> : Amf3NumberVectorConvert<std::uint32_t, Amf3Vector<std::uint32_t>> {
};
template <>
struct Amf3Convert<std::vector<std::uint8_t>> : Amf3NumberVectorConvert<std::uint8_t, Amf3ByteArray> {};

// The record type whose name a vector of records carries.
template <class T>
struct Amf3ElementRecord {
    using type = T;
};
// Unwraps step by step, so an optional shared pointer to a record yields the record type itself.
template <class T>
struct Amf3ElementRecord<std::optional<T>> : Amf3ElementRecord<T> {};
template <class T>
struct Amf3ElementRecord<std::shared_ptr<T>> : Amf3ElementRecord<T> {};

template <class T>
struct Amf3Convert<std::vector<T>> {
    static constexpr bool isRecord = false;
    static Amf3Value encode(const std::vector<T>& items, Amf3RecordEncoder& encoder) {
        std::vector<Amf3Value> values;
        values.reserve(items.size());
        for (const auto& item : items) values.push_back(Amf3Convert<T>::encode(item, encoder));
        if constexpr (Amf3Convert<T>::isRecord) {
            // Looked up even when the vector is empty, so the element type has to be registered in
            // that case too.
            const auto& typeName = encoder.typeNameOf(typeid(typename Amf3ElementRecord<T>::type));
            return std::make_shared<Amf3Vector<Amf3Value>>(Amf3Vector<Amf3Value>{false, typeName, std::move(values)});
        } else {
            return std::make_shared<Amf3Array>(Amf3Array{std::move(values), {}});
        }
    }
    static void decode(const Amf3Value& value, std::vector<T>& out, Amf3RecordDecoder& decoder) {
        // Points into the value being decoded, in either of the two accepted forms, so the list
        // itself is not copied.
        const std::vector<Amf3Value>* items = nullptr;
        if (const auto* vector = value.as<std::shared_ptr<Amf3Vector<Amf3Value>>>()) {
            items = &(*vector)->items;
        } else {
            items = &decoder.expect<std::shared_ptr<Amf3Array>>(value, "a vector or an array")->dense;
        }
        // Charged before reserve, so that a count beyond the budget is refused before memory is
        // set aside for it.
        decoder.spend(1 + items->size());
        out.clear();
        out.reserve(items->size());
        for (std::size_t index = 0; index < items->size(); ++index) {
            // A named local, so that it lasts until this element's decode returns and ends before
            // the next index.
            Amf3RecordDecoder::Step step(decoder, index);
            Amf3Convert<T>::decode((*items)[index], out.emplace_back(), decoder);
        }
    }
};

template <class T>
struct Amf3Convert<std::map<std::string, T>> {
    static constexpr bool isRecord = false;
    static Amf3Value encode(const std::map<std::string, T>& members, Amf3RecordEncoder& encoder) {
        auto array = std::make_shared<Amf3Array>();
        // The map iterates in key order, so equal maps give the same sequence of members.
        for (const auto& [key, member] : members)
            array->associative.emplace_back(key, Amf3Convert<T>::encode(member, encoder));
        return array;
    }
    static void decode(const Amf3Value& value, std::map<std::string, T>& out, Amf3RecordDecoder& decoder) {
        // Just the associative part is read; dense items in the same array do not reach the map.
        const auto& array = decoder.expect<std::shared_ptr<Amf3Array>>(value, "an associative array");
        decoder.spend(1 + array->associative.size());
        out.clear();
        for (const auto& [key, member] : array->associative) {
            Amf3RecordDecoder::Step step(decoder, key);
            // A key that occurs twice is decoded into the same member again, so the later value is
            // laid over the earlier one.
            Amf3Convert<T>::decode(member, out[key], decoder);
        }
    }
};

}  // namespace platform
