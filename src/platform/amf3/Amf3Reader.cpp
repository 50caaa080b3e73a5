/*
 * Decodes AMF3 by recursive descent over one byte view: read() enters readValue(), which consumes
 * a marker and either returns a simple value or goes on to readComposite() and readObject(), and
 * these call readValue() again for nested values. The methods share _position, which stays within
 * the input because the bytes left are checked before any are taken. Strings, traits and objects
 * are numbered in the order they are met, and later references are indexes into those tables. An
 * entry added out of order or needlessly would shift the meaning of the references after it.
 */
#include "platform/amf3/Amf3Reader.hpp"

#include "platform/amf3/Amf3Array.hpp"
#include "platform/amf3/Amf3Error.hpp"
#include "platform/amf3/Amf3Markers.hpp"
#include "platform/amf3/Amf3Object.hpp"
#include "platform/amf3/Amf3Vector.hpp"
#include "platform/xml/TextUtils.hpp"

#include <bit>

namespace platform {

namespace {

// The alternative a reference must hold for a marker, so that a reference never changes the kind.
template <class Held>
bool holds(const Amf3Value& value) {
    return value.is<std::shared_ptr<Held>>();
}

// Both XML markers land in the default case because both kinds are held as Amf3Xml, so a reference
// with either marker may name an entry read under the other. Callers pass only markers that have a
// reference form.
bool referenceFits(std::uint8_t marker, const Amf3Value& value) {
    switch (marker) {
        case Amf3Markers::ARRAY: return holds<Amf3Array>(value);
        case Amf3Markers::OBJECT: return holds<Amf3Object>(value);
        case Amf3Markers::BYTE_ARRAY: return holds<Amf3ByteArray>(value);
        case Amf3Markers::VECTOR_INT: return holds<Amf3Vector<std::int32_t>>(value);
        case Amf3Markers::VECTOR_UINT: return holds<Amf3Vector<std::uint32_t>>(value);
        case Amf3Markers::VECTOR_DOUBLE: return holds<Amf3Vector<double>>(value);
        case Amf3Markers::VECTOR_OBJECT: return holds<Amf3Vector<Amf3Value>>(value);
        case Amf3Markers::DATE: return value.is<Amf3Date>();
        default: return value.is<Amf3Xml>();
    }
}

}  // namespace

// Counts one level of nesting while a composite is read and gives it back on scope exit, also when
// a nested read throws. With maxDepth 64 the 64th level passes and the 65th is refused.
struct Amf3Reader::DepthGuard {
    explicit DepthGuard(Amf3Reader& reader) : _reader(reader) {
        if (++_reader._depth > _reader._limits.maxDepth)
            _reader.fail("values are nested deeper than " + std::to_string(_reader._limits.maxDepth) + " levels");
    }
    ~DepthGuard() { --_reader._depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    Amf3Reader& _reader;
};

Amf3Reader::Amf3Reader(std::string_view bytes, TypePredicate isKnownType, Amf3Limits limits)
    : _bytes(bytes), _isKnownType(std::move(isKnownType)), _limits(limits) {}

Amf3Value Amf3Reader::readOne(std::string_view bytes, TypePredicate isKnownType, Amf3Limits limits) {
    Amf3Reader reader(bytes, std::move(isKnownType), limits);
    Amf3Value value = reader.read();
    if (!reader.atEnd()) reader.fail("unexpected bytes after the value");
    return value;
}

Amf3Value Amf3Reader::read() {
    // Without this check an empty rest would still be refused by readU8(), but as truncated input
    // rather than as a missing value.
    if (atEnd()) fail("no value left to read");
    return readValue();
}

// The offset is the position at the time of the throw, often just past the header that was
// refused. To point at an earlier byte, a caller moves _position back first, as readValue() does
// for markers.
void Amf3Reader::fail(const std::string& reason) const {
    throw Amf3Error("AMF3: " + reason + " (at byte " + std::to_string(_position) + ")");
}

void Amf3Reader::need(std::size_t count, const char* what) const {
    // Comparing with the bytes left, instead of adding count to _position, keeps a huge count from
    // wrapping around. The subtraction cannot wrap because _position never passes the end.
    if (count > _bytes.size() - _position)
        fail(std::string("truncated input: ") + what + " needs " + std::to_string(count) + " bytes, " +
             std::to_string(_bytes.size() - _position) + " left");
}

std::uint8_t Amf3Reader::readU8() {
    need(1, "a byte");
    return static_cast<std::uint8_t>(_bytes[_position++]);
}

// Up to three bytes give 7 bits each, highest first, with the top bit saying that another byte
// follows. The bytes 81 00 give 1 << 7 | 0 = 128.
std::uint32_t Amf3Reader::readU29() {
    std::uint32_t value = 0;
    for (int index = 0; index < 3; ++index) {
        const std::uint8_t byte = readU8();
        value = value << 7 | (byte & 0x7F);
        if ((byte & 0x80) == 0) return value;
    }
    // A fourth byte has no continuation flag and gives all 8 bits, which makes 3 * 7 + 8 = 29
    // bits; FF FF FF FF is the largest value, 2^29 - 1.
    return value << 8 | readU8();
}

std::uint32_t Amf3Reader::readU32() {
    // One check covers all four bytes, so the loop can index the view directly. The first byte is
    // the most significant.
    need(4, "a 32-bit number");
    std::uint32_t value = 0;
    for (int index = 0; index < 4; ++index) value = value << 8 | static_cast<std::uint8_t>(_bytes[_position++]);
    return value;
}

double Amf3Reader::readDouble() {
    need(8, "a double");
    std::uint64_t bits = 0;
    for (int index = 0; index < 8; ++index) bits = bits << 8 | static_cast<std::uint8_t>(_bytes[_position++]);
    return std::bit_cast<double>(bits);
}

std::string Amf3Reader::readRawBytes(std::size_t length) {
    need(length, "a text or byte array");
    std::string text(_bytes.substr(_position, length));
    _position += length;
    return text;
}

// The low bit of the header tells an inline string (1) from a reference (0), and the rest is the
// length or the index. Header 7 means 3 bytes follow; header 6 means entry 3 of the string table.
std::string Amf3Reader::readString() {
    const std::uint32_t header = readU29();
    if ((header & 1) == 0) {
        const std::size_t index = header >> 1;
        if (index >= _strings.size())
            fail("string reference " + std::to_string(index) + " is past the " + std::to_string(_strings.size()) +
                 " strings read");
        // _stringBytes never exceeds the limit, so the subtraction cannot wrap. A reference is
        // charged its full size because returning it makes another copy of the text.
        if (_strings[index].size() > _limits.maxStringBytes - _stringBytes)
            fail("string references expand beyond " + std::to_string(_limits.maxStringBytes) + " bytes");
        _stringBytes += _strings[index].size();
        return _strings[index];
    }
    std::string text = readRawBytes(header >> 1);
    if (text.size() > _limits.maxStringBytes - _stringBytes)
        fail("strings add up to more than " + std::to_string(_limits.maxStringBytes) + " bytes");
    _stringBytes += text.size();
    // The empty string takes no table entry in AMF3; storing it would move the index of the
    // strings after it.
    if (!text.empty()) _strings.push_back(text);
    return text;
}

void Amf3Reader::checkKnownType(const std::string& typeName) const {
    if (!typeName.empty() && !_isKnownType(typeName)) fail("unknown type name \"" + printable(typeName) + "\"");
}

// The result points into _objects, which can move when the table grows, so it must be copied
// before anything more is read. For kinds held by shared pointer the copy still leads to the same
// array, object or vector.
const Amf3Value& Amf3Reader::resolveReference(std::uint32_t header, std::uint8_t marker) const {
    const std::size_t index = header >> 1;
    if (index >= _objects.size())
        fail("object reference " + std::to_string(index) + " is past the " + std::to_string(_objects.size()) +
             " objects read");
    const Amf3Value& entry = _objects[index];
    // A finished entry is never undefined, since the UNDEFINED marker takes no slot, so this state
    // can only mean that the value is still being read.
    if (entry.is<Amf3Undefined>())
        fail("object reference " + std::to_string(index) + " points into itself; cycles are not accepted");
    if (!referenceFits(marker, entry))
        fail("a reference of marker " + std::to_string(marker) + " points to a " + entry.kindName());
    return entry;
}

std::size_t Amf3Reader::checkedCount(std::uint32_t header, std::size_t bytesPerItem, const char* what) const {
    // An inline header carries its count above the flag bit. Dividing the bytes left avoids an
    // overflowing product: with 10 bytes left and 8 per item, 10 / 8 = 1, so a count of 2 is
    // refused.
    const std::size_t count = header >> 1;
    // Every item takes at least `bytesPerItem` bytes, so a count that the input cannot hold is
    // refused before anything is reserved for it.
    if (count > (_bytes.size() - _position) / bytesPerItem)
        fail(std::string("truncated input: ") + what + " of " + std::to_string(count) + " items cannot fit in the " +
             std::to_string(_bytes.size() - _position) + " bytes left");
    return count;
}

// Reserves the next object number before the content is read, because an outer value is numbered
// ahead of the values inside it. The caller keeps an index, not a reference, as nested values may
// reallocate the table.
std::size_t Amf3Reader::enterObject() {
    _objects.emplace_back();
    return _objects.size() - 1;
}

void Amf3Reader::completeObject(std::size_t slot, Amf3Value value) { _objects[slot] = std::move(value); }

Amf3Value Amf3Reader::readValue() {
    // Kept so that a refused marker is reported at its own byte and not at the one after it.
    const std::size_t markerPosition = _position;
    const std::uint8_t marker = readU8();
    switch (marker) {
        case Amf3Markers::UNDEFINED: return Amf3Undefined{};
        case Amf3Markers::NULL_VALUE: return nullptr;
        case Amf3Markers::FALSE_VALUE: return false;
        case Amf3Markers::TRUE_VALUE: return true;
        case Amf3Markers::INTEGER: {
            // For example, 0x1FFFFFFF shifted left by 3 becomes 0xFFFFFFF8, which is -8 as a
            // signed number, and shifting back gives -1. 0x0FFFFFFF keeps a clear sign bit and
            // stays 268435455.
            const std::uint32_t bits = readU29();
            // Sign-extends the 29-bit two's complement value.
            return static_cast<std::int32_t>(bits << 3) >> 3;
        }
        case Amf3Markers::DOUBLE: return readDouble();
        case Amf3Markers::STRING: return readString();
        case Amf3Markers::DATE: {
            const std::uint32_t header = readU29();
            if ((header & 1) == 0) return resolveReference(header, marker);
            // Dates and XML texts take object numbers as well; leaving them out would make later
            // references name the wrong entry.
            const std::size_t slot = enterObject();
            Amf3Value date = Amf3Date{readDouble()};
            completeObject(slot, date);
            return date;
        }
        case Amf3Markers::XML:
        case Amf3Markers::XML_DOCUMENT: {
            const std::uint32_t header = readU29();
            if ((header & 1) == 0) return resolveReference(header, marker);
            const std::size_t length = checkedCount(header, 1, "an XML text");
            const std::size_t slot = enterObject();
            Amf3Value xml = Amf3Xml{readRawBytes(length), marker == Amf3Markers::XML_DOCUMENT};
            completeObject(slot, xml);
            return xml;
        }
        case Amf3Markers::ARRAY:
        case Amf3Markers::OBJECT:
        case Amf3Markers::BYTE_ARRAY:
        case Amf3Markers::VECTOR_INT:
        case Amf3Markers::VECTOR_UINT:
        case Amf3Markers::VECTOR_DOUBLE:
        case Amf3Markers::VECTOR_OBJECT: {
            // Taken before the header is read, so a reference to a composite also needs a free
            // level. Simple values, dates and XML do not count as levels.
            DepthGuard depth(*this);
            return readComposite(marker);
        }
        case Amf3Markers::DICTIONARY:
            _position = markerPosition;
            fail("dictionaries are not accepted");
        default:
            _position = markerPosition;
            fail("unknown type marker " + std::to_string(marker));
    }
}

Amf3Value Amf3Reader::readComposite(std::uint8_t marker) {
    const std::uint32_t header = readU29();
    if ((header & 1) == 0) return resolveReference(header, marker);
    if (marker == Amf3Markers::OBJECT) return readObject(header);

    // The smallest encoded size of an item: 8 bytes for a double, 4 for a 32-bit number, and 1 for
    // a raw byte or for a nested value, which has at least its marker.
    const std::size_t bytesPerItem = marker == Amf3Markers::VECTOR_DOUBLE                                   ? 8
                                     : marker == Amf3Markers::VECTOR_INT || marker == Amf3Markers::VECTOR_UINT ? 4
                                                                                                               : 1;
    const std::size_t length = checkedCount(header, bytesPerItem, "an array or vector");
    const std::size_t slot = enterObject();
    Amf3Value result;
    switch (marker) {
        case Amf3Markers::ARRAY: {
            auto array = std::make_shared<Amf3Array>();
            // Named entries come first and end at an empty key; the header's length counts just
            // the dense items that follow them.
            for (std::string key = readString(); !key.empty(); key = readString())
                array->associative.emplace_back(std::move(key), readValue());
            array->dense.reserve(length);
            for (std::size_t index = 0; index < length; ++index) array->dense.push_back(readValue());
            result = array;
            break;
        }
        case Amf3Markers::BYTE_ARRAY: {
            const std::string raw = readRawBytes(length);
            result = std::make_shared<Amf3ByteArray>(raw.begin(), raw.end());
            break;
        }
        case Amf3Markers::VECTOR_INT:
        case Amf3Markers::VECTOR_UINT: {
            const bool fixed = readU8() != 0;
            // The count was checked before the flag byte was taken, so it is checked again. With 8
            // bytes left, two numbers pass checkedCount(), but after the flag 7 bytes remain and 8
            // are needed.
            need(length * 4, "a vector of 32-bit numbers");
            if (marker == Amf3Markers::VECTOR_INT) {
                auto vector = std::make_shared<Amf3Vector<std::int32_t>>();
                vector->fixed = fixed;
                vector->items.reserve(length);
                for (std::size_t index = 0; index < length; ++index)
                    vector->items.push_back(static_cast<std::int32_t>(readU32()));
                result = vector;
            } else {
                auto vector = std::make_shared<Amf3Vector<std::uint32_t>>();
                vector->fixed = fixed;
                vector->items.reserve(length);
                for (std::size_t index = 0; index < length; ++index) vector->items.push_back(readU32());
                result = vector;
            }
            break;
        }
        case Amf3Markers::VECTOR_DOUBLE: {
            auto vector = std::make_shared<Amf3Vector<double>>();
            vector->fixed = readU8() != 0;
            need(length * 8, "a vector of doubles");
            vector->items.reserve(length);
            for (std::size_t index = 0; index < length; ++index) vector->items.push_back(readDouble());
            result = vector;
            break;
        }
        // VECTOR_OBJECT is the one marker left here. Its items carry their own markers, so they
        // are read like any other value.
        default: {
            auto vector = std::make_shared<Amf3Vector<Amf3Value>>();
            vector->fixed = readU8() != 0;
            vector->elementTypeName = readString();
            // "*" stands for items of any type and is not a registered name, so it skips the
            // predicate.
            if (vector->elementTypeName != "*") checkKnownType(vector->elementTypeName);
            vector->items.reserve(length);
            for (std::size_t index = 0; index < length; ++index) vector->items.push_back(readValue());
            result = vector;
            break;
        }
    }
    // The slot stays undefined until the content is complete, which is how resolveReference()
    // recognizes a cycle.
    completeObject(slot, result);
    return result;
}

Amf3Value Amf3Reader::readObject(std::uint32_t header) {
    auto object = std::make_shared<Amf3Object>();
    const std::size_t slot = enterObject();
    object->traits = readTraits(header);
    const Amf3Traits& traits = *object->traits;
    object->sealedValues.reserve(traits.sealedNames.size());
    // Values follow in the order of the sealed names and carry no names themselves. This keeps
    // sealedValues as long as sealedNames, so an index is valid in both.
    for (std::size_t index = 0; index < traits.sealedNames.size(); ++index) object->sealedValues.push_back(readValue());
    // The list of names ends at an empty one. An object that is not dynamic has no such list, and
    // looking for one would consume bytes of the next value.
    if (traits.dynamic) {
        for (std::string name = readString(); !name.empty(); name = readString())
            object->dynamicMembers.emplace_back(std::move(name), readValue());
    }
    completeObject(slot, object);
    return object;
}

// Above the inline-object bit, bit 1 marks inline traits, bit 2 externalizable, bit 3 dynamic, and
// the rest is the sealed count. Header 0x2B is a dynamic object with 2 sealed members; header 5
// refers to traits entry 1.
std::shared_ptr<const Amf3Traits> Amf3Reader::readTraits(std::uint32_t header) {
    if ((header & 2) == 0) {
        const std::size_t index = header >> 2;
        if (index >= _traits.size())
            fail("traits reference " + std::to_string(index) + " is past the " + std::to_string(_traits.size()) +
                 " traits read");
        return _traits[index];
    }
    if (header & 4) fail("externalizable objects are not accepted");
    auto traits = std::make_shared<Amf3Traits>();
    traits->dynamic = (header & 8) != 0;
    const std::size_t sealedCount = header >> 4;
    traits->className = readString();
    checkKnownType(traits->className);
    // Each name and each value take at least one byte.
    if (sealedCount > (_bytes.size() - _position) / 2)
        fail("truncated input: " + std::to_string(sealedCount) + " sealed members cannot fit in the " +
             std::to_string(_bytes.size() - _position) + " bytes left");
    traits->sealedNames.reserve(sealedCount);
    for (std::size_t index = 0; index < sealedCount; ++index) traits->sealedNames.push_back(readString());
    // Objects that refer to this entry later share the same traits instance, which is const from
    // here on.
    _traits.push_back(traits);
    return traits;
}

}  // namespace platform
