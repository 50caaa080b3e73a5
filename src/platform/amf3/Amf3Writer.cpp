#include "platform/amf3/Amf3Writer.hpp"

#include "platform/amf3/Amf3Array.hpp"
#include "platform/amf3/Amf3Error.hpp"
#include "platform/amf3/Amf3Markers.hpp"
#include "platform/amf3/Amf3Object.hpp"
#include "platform/amf3/Amf3Vector.hpp"

#include <bit>
#include <cstring>

namespace platform {

std::string Amf3Writer::write(const Amf3Value& value) {
    Amf3Writer writer;
    writer.writeValue(value);
    return std::move(writer._out);
}

void Amf3Writer::writeU29(std::uint32_t value) {
    if (value > Amf3Markers::U29_MAX) throw Amf3Error("AMF3: " + std::to_string(value) + " does not fit in 29 bits");
    if (value < 0x80) {
        writeU8(static_cast<std::uint8_t>(value));
    } else if (value < 0x4000) {
        writeU8(static_cast<std::uint8_t>((value >> 7) | 0x80));
        writeU8(static_cast<std::uint8_t>(value & 0x7F));
    } else if (value < 0x200000) {
        writeU8(static_cast<std::uint8_t>((value >> 14) | 0x80));
        writeU8(static_cast<std::uint8_t>(((value >> 7) & 0x7F) | 0x80));
        writeU8(static_cast<std::uint8_t>(value & 0x7F));
    } else {
        // The fourth byte carries eight bits.
        writeU8(static_cast<std::uint8_t>((value >> 22) | 0x80));
        writeU8(static_cast<std::uint8_t>(((value >> 15) & 0x7F) | 0x80));
        writeU8(static_cast<std::uint8_t>(((value >> 8) & 0x7F) | 0x80));
        writeU8(static_cast<std::uint8_t>(value & 0xFF));
    }
}

void Amf3Writer::writeU32(std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) writeU8(static_cast<std::uint8_t>(value >> shift));
}

void Amf3Writer::writeDoubleBits(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 56; shift >= 0; shift -= 8) writeU8(static_cast<std::uint8_t>(bits >> shift));
}

void Amf3Writer::writeLengthHeader(std::size_t length) {
    if (length > Amf3Markers::LENGTH_MAX)
        throw Amf3Error("AMF3: a length of " + std::to_string(length) + " is beyond what the format carries");
    writeU29(static_cast<std::uint32_t>(length << 1 | 1));
}

void Amf3Writer::writeString(const std::string& text) {
    if (text.empty()) {
        writeU29(1);  // the empty string is never entered in the table
        return;
    }
    if (auto found = _strings.find(text); found != _strings.end()) {
        writeU29(found->second << 1);
        return;
    }
    writeLengthHeader(text.size());
    _out += text;
    const auto index = static_cast<std::uint32_t>(_strings.size());
    _strings.emplace(text, index);
}

bool Amf3Writer::writeReferenceOrEnter(const void* identity) {
    if (auto found = _objects.find(identity); found != _objects.end()) {
        if (_inProgress.contains(identity))
            throw Amf3Error("AMF3: a value contains itself; cycles cannot be written");
        writeU29(found->second << 1);
        return true;
    }
    _objects.emplace(identity, _objectCount++);
    _inProgress.insert(identity);
    return false;
}

void Amf3Writer::writeValue(const Amf3Value& value) {
    std::visit(
        [this]<class T>(const T& held) {
            if constexpr (std::is_same_v<T, Amf3Undefined>) {
                writeU8(Amf3Markers::UNDEFINED);
            } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
                writeU8(Amf3Markers::NULL_VALUE);
            } else if constexpr (std::is_same_v<T, bool>) {
                writeU8(held ? Amf3Markers::TRUE_VALUE : Amf3Markers::FALSE_VALUE);
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                if (held >= Amf3Markers::INTEGER_MIN && held <= Amf3Markers::INTEGER_MAX) {
                    writeU8(Amf3Markers::INTEGER);
                    writeU29(static_cast<std::uint32_t>(held) & Amf3Markers::U29_MAX);
                } else {
                    writeU8(Amf3Markers::DOUBLE);
                    writeDoubleBits(held);
                }
            } else if constexpr (std::is_same_v<T, double>) {
                writeU8(Amf3Markers::DOUBLE);
                writeDoubleBits(held);
            } else if constexpr (std::is_same_v<T, std::string>) {
                writeU8(Amf3Markers::STRING);
                writeString(held);
            } else if constexpr (std::is_same_v<T, Amf3Date>) {
                writeU8(Amf3Markers::DATE);
                ++_objectCount;  // a date takes a slot of the object table, though it is never referenced
                writeU29(1);
                writeDoubleBits(held.millis);
            } else if constexpr (std::is_same_v<T, Amf3Xml>) {
                writeU8(held.document ? Amf3Markers::XML_DOCUMENT : Amf3Markers::XML);
                ++_objectCount;
                writeLengthHeader(held.text.size());
                _out += held.text;
            } else {
                if (!held) {
                    writeU8(Amf3Markers::NULL_VALUE);
                    return;
                }
                writeU8(markerOf(*held));
                if (writeReferenceOrEnter(held.get())) return;
                writeComposite(*held);
                leave(held.get());
            }
        },
        value.storage());
}

std::uint8_t Amf3Writer::markerOf(const Amf3Array&) { return Amf3Markers::ARRAY; }
std::uint8_t Amf3Writer::markerOf(const Amf3Object&) { return Amf3Markers::OBJECT; }
std::uint8_t Amf3Writer::markerOf(const Amf3ByteArray&) { return Amf3Markers::BYTE_ARRAY; }
std::uint8_t Amf3Writer::markerOf(const Amf3Vector<std::int32_t>&) { return Amf3Markers::VECTOR_INT; }
std::uint8_t Amf3Writer::markerOf(const Amf3Vector<std::uint32_t>&) { return Amf3Markers::VECTOR_UINT; }
std::uint8_t Amf3Writer::markerOf(const Amf3Vector<double>&) { return Amf3Markers::VECTOR_DOUBLE; }
std::uint8_t Amf3Writer::markerOf(const Amf3Vector<Amf3Value>&) { return Amf3Markers::VECTOR_OBJECT; }

void Amf3Writer::writeComposite(const Amf3Array& array) {
    writeLengthHeader(array.dense.size());
    for (const auto& [key, member] : array.associative) {
        if (key.empty()) throw Amf3Error("AMF3: an array key cannot be empty");
        writeString(key);
        writeValue(member);
    }
    writeString("");
    for (const auto& item : array.dense) writeValue(item);
}

void Amf3Writer::writeComposite(const Amf3Object& object) {
    const Amf3Traits& traits = *object.traits;
    if (object.sealedValues.size() != traits.sealedNames.size())
        throw Amf3Error("AMF3: an object of type \"" + traits.className + "\" has " +
                        std::to_string(object.sealedValues.size()) + " sealed values for " +
                        std::to_string(traits.sealedNames.size()) + " names");
    if (!traits.dynamic && !object.dynamicMembers.empty())
        throw Amf3Error("AMF3: an object of type \"" + traits.className + "\" is sealed but has dynamic members");
    auto key = std::make_tuple(traits.className, traits.dynamic, traits.sealedNames);
    if (auto found = _traits.find(key); found != _traits.end()) {
        writeU29(found->second << 2 | 1);
    } else {
        if (traits.sealedNames.size() > (Amf3Markers::U29_MAX >> 4))
            throw Amf3Error("AMF3: too many sealed members in type \"" + traits.className + "\"");
        writeU29(static_cast<std::uint32_t>(traits.sealedNames.size()) << 4 | (traits.dynamic ? 0x08 : 0) | 0x03);
        writeString(traits.className);
        for (const auto& name : traits.sealedNames) writeString(name);
        const auto index = static_cast<std::uint32_t>(_traits.size());
        _traits.emplace(std::move(key), index);
    }
    for (const auto& member : object.sealedValues) writeValue(member);
    if (!traits.dynamic) return;
    for (const auto& [name, member] : object.dynamicMembers) {
        if (name.empty()) throw Amf3Error("AMF3: a dynamic member name cannot be empty");
        writeString(name);
        writeValue(member);
    }
    writeString("");
}

void Amf3Writer::writeComposite(const Amf3ByteArray& bytes) {
    writeLengthHeader(bytes.size());
    _out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

template <class Item>
void Amf3Writer::writeNumberVector(const Amf3Vector<Item>& vector) {
    writeLengthHeader(vector.items.size());
    writeU8(vector.fixed ? 1 : 0);
    for (Item item : vector.items) {
        if constexpr (std::is_same_v<Item, double>) {
            writeDoubleBits(item);
        } else {
            writeU32(static_cast<std::uint32_t>(item));
        }
    }
}

void Amf3Writer::writeComposite(const Amf3Vector<std::int32_t>& vector) { writeNumberVector(vector); }
void Amf3Writer::writeComposite(const Amf3Vector<std::uint32_t>& vector) { writeNumberVector(vector); }
void Amf3Writer::writeComposite(const Amf3Vector<double>& vector) { writeNumberVector(vector); }

void Amf3Writer::writeComposite(const Amf3Vector<Amf3Value>& vector) {
    writeLengthHeader(vector.items.size());
    writeU8(vector.fixed ? 1 : 0);
    writeString(vector.elementTypeName);
    for (const auto& item : vector.items) writeValue(item);
}

}  // namespace platform
