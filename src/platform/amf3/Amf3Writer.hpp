#pragma once

#include "platform/amf3/Amf3Value.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

// Encodes one AMF3 value with fresh reference tables: a non-empty string written again is sent as a
// string reference, traits of the same type name and sealed names as a traits reference, and an
// array, object, byte array or vector reached again (the same shared pointer) as an object
// reference. Integers are sent as AMF3 integers, doubles as doubles. Throws Amf3Error for what the
// format cannot carry: a cycle of objects, a length beyond 2^28 - 1.
class Amf3Writer {
public:
    static std::string write(const Amf3Value& value);

private:
    void writeValue(const Amf3Value& value);
    void writeU8(std::uint8_t byte) { _out.push_back(static_cast<char>(byte)); }
    void writeU29(std::uint32_t value);
    void writeDoubleBits(double value);
    void writeU32(std::uint32_t value);
    void writeString(const std::string& text);
    void writeLengthHeader(std::size_t length);
    // Writes an object reference and answers true when `identity` was written before; else enters it.
    bool writeReferenceOrEnter(const void* identity);
    void leave(const void* identity) { _inProgress.erase(identity); }

    static std::uint8_t markerOf(const Amf3Array&);
    static std::uint8_t markerOf(const Amf3Object&);
    static std::uint8_t markerOf(const Amf3ByteArray&);
    static std::uint8_t markerOf(const Amf3Vector<std::int32_t>&);
    static std::uint8_t markerOf(const Amf3Vector<std::uint32_t>&);
    static std::uint8_t markerOf(const Amf3Vector<double>&);
    static std::uint8_t markerOf(const Amf3Vector<Amf3Value>&);
    void writeComposite(const Amf3Array& array);
    void writeComposite(const Amf3Object& object);
    void writeComposite(const Amf3ByteArray& bytes);
    void writeComposite(const Amf3Vector<std::int32_t>& vector);
    void writeComposite(const Amf3Vector<std::uint32_t>& vector);
    void writeComposite(const Amf3Vector<double>& vector);
    void writeComposite(const Amf3Vector<Amf3Value>& vector);
    template <class Item>
    void writeNumberVector(const Amf3Vector<Item>& vector);

    std::string _out;
    std::unordered_map<std::string, std::uint32_t> _strings;
    std::map<std::tuple<std::string, bool, std::vector<std::string>>, std::uint32_t> _traits;
    std::unordered_map<const void*, std::uint32_t> _objects;
    std::unordered_set<const void*> _inProgress;
    std::uint32_t _objectCount = 0;
};

}  // namespace platform
