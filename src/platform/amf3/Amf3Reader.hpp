#pragma once

#include "platform/amf3/Amf3Limits.hpp"
#include "platform/amf3/Amf3Value.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Amf3Traits;

// Decodes AMF3 from bytes that may be hostile (a record file is outside input). Every length and
// count is checked against the bytes left before anything is allocated for it, every reference
// against its table, nesting against Amf3Limits::maxDepth; a reference to an object that is still
// being read (a cycle) is refused, and so is a typed object or vector whose type name the
// `isKnownType` predicate does not accept (the anonymous "" always passes). Each refusal is an
// Amf3Error naming the byte offset. Externalizable objects and dictionaries are refused: nothing of
// this system writes them.
class Amf3Reader {
public:
    using TypePredicate = std::function<bool(const std::string& typeName)>;

    // The reader keeps a view of `bytes`, which must outlive it.
    Amf3Reader(std::string_view bytes, TypePredicate isKnownType, Amf3Limits limits = {});

    // The next value; reference tables run on from the values read before on this reader.
    Amf3Value read();
    bool atEnd() const { return _position == _bytes.size(); }

    // Exactly one value, with nothing after it.
    static Amf3Value readOne(std::string_view bytes, TypePredicate isKnownType, Amf3Limits limits = {});

private:
    struct DepthGuard;

    [[noreturn]] void fail(const std::string& reason) const;
    void need(std::size_t count, const char* what) const;
    std::uint8_t readU8();
    std::uint32_t readU29();
    std::uint32_t readU32();
    double readDouble();
    std::string readString();
    std::string readRawBytes(std::size_t length);
    // The entry of the object table that a reference header names, of the kind of `marker`.
    const Amf3Value& resolveReference(std::uint32_t header, std::uint8_t marker) const;
    // The length or count of an inline header, refused unless the bytes left hold that many items of
    // at least `bytesPerItem` bytes.
    std::size_t checkedCount(std::uint32_t header, std::size_t bytesPerItem, const char* what) const;
    void checkKnownType(const std::string& typeName) const;

    Amf3Value readValue();
    Amf3Value readComposite(std::uint8_t marker);
    Amf3Value readObject(std::uint32_t header);
    std::shared_ptr<const Amf3Traits> readTraits(std::uint32_t header);
    std::size_t enterObject();
    void completeObject(std::size_t slot, Amf3Value value);

    std::string_view _bytes;
    TypePredicate _isKnownType;
    Amf3Limits _limits;
    std::size_t _position = 0;
    std::size_t _depth = 0;
    std::size_t _stringBytes = 0;
    std::vector<std::string> _strings;
    std::vector<std::shared_ptr<const Amf3Traits>> _traits;
    // Undefined marks a slot whose value is still being read.
    std::vector<Amf3Value> _objects;
};

}  // namespace platform
