/*
 * Walks a decoded value tree and fills C++ records through the field bindings of the registry.
 * decodeRecord() pairs member names with fields and hands each matching value to the field's
 * setter together with this decoder, so nested values can be converted with the same state. That
 * state is the path of open steps, used for both error texts and the depth limit, the budget spent
 * so far, and the records already built for shared objects.
 */
#include "platform/amf3/Amf3RecordDecoder.hpp"

#include "platform/amf3/Amf3Error.hpp"
#include "platform/amf3/Amf3Object.hpp"
#include "platform/xml/TextUtils.hpp"
#include "platform/amf3/Amf3Registry.hpp"

namespace platform {

Amf3RecordDecoder::Amf3RecordDecoder(const Amf3Registry& registry, std::size_t valueBudget, std::size_t maxDepth)
    : _registry(registry), _valueBudget(valueBudget), _maxDepth(maxDepth) {}

Amf3RecordDecoder::Step::Step(Amf3RecordDecoder& decoder, const std::string& fieldName) : _decoder(decoder) {
    // Stores the address of the name, not a copy, so the name must outlive the step.
    // decodeRecord() passes the name kept in the field binding.
    _decoder._path.emplace_back(&fieldName);
    enter();
}

Amf3RecordDecoder::Step::Step(Amf3RecordDecoder& decoder, std::size_t index) : _decoder(decoder) {
    _decoder._path.emplace_back(index);
    enter();
}

void Amf3RecordDecoder::Step::enter() {
    if (_decoder._path.size() > _decoder._maxDepth) {
        // The destructor does not run when a constructor throws, so the entry is removed here; the
        // error then names the parent's path.
        _decoder._path.pop_back();
        _decoder.fail("records are nested deeper than " + std::to_string(_decoder._maxDepth) + " levels");
    }
}

Amf3RecordDecoder::Step::~Step() { _decoder._path.pop_back(); }

void Amf3RecordDecoder::spend(std::size_t count) {
    // _spent never exceeds the budget, so the subtraction cannot wrap. With a budget of 10 and 8
    // spent, a count of 3 is refused because 2 are left.
    if (count > _valueBudget - _spent)
        fail("the references of the input expand beyond " + std::to_string(_valueBudget) + " values");
    _spent += count;
}

std::string Amf3RecordDecoder::path() const {
    std::string text;
    for (const auto& step : _path) {
        if (const auto* name = std::get_if<const std::string*>(&step)) {
            text += "." + **name;
        } else {
            text += "[" + std::to_string(std::get<std::size_t>(step)) + "]";
        }
    }
    // Steps "items", 2 and "id" build ".items[2].id", and the leading dot is dropped. A path that
    // starts with an index keeps its bracket.
    return text.empty() ? "the value" : text.substr(text[0] == '.' ? 1 : 0);
}

void Amf3RecordDecoder::fail(const std::string& reason) const { throw Amf3Error("AMF3: " + path() + ": " + reason); }

void Amf3RecordDecoder::decodeRecord(const Amf3Value& value, void* record, std::type_index type) {
    const Amf3TypeDescriptor* descriptor = _registry.findByType(type);
    if (!descriptor) fail(std::string("no type name is registered for the C++ type ") + type.name());
    const auto& object =
        expect<std::shared_ptr<Amf3Object>>(value, ("an object of type " + descriptor->typeName).c_str());
    // Types are compared rather than names, so the object's name must lead to the descriptor of
    // the requested C++ type.
    const Amf3TypeDescriptor* named = _registry.findByName(object->className());
    if (!named || named->type != type)
        fail("expected an object of type " + descriptor->typeName + ", found one of type \"" +
             printable(object->className()) + "\"");
    // Charged on each call, so an object copied into two value fields is paid for twice.
    spend(1);
    const Amf3Traits& traits = *object->traits;
    for (std::size_t index = 0; index < traits.sealedNames.size(); ++index) {
        if (const Amf3FieldBinding* field = descriptor->findField(traits.sealedNames[index])) {
            Step step(*this, field->name);
            // Indexing relies on one value per sealed name, which Amf3Reader::readObject()
            // ensures.
            field->set(record, object->sealedValues[index], *this);
        }
    }
    for (const auto& [name, member] : object->dynamicMembers) {
        if (const Amf3FieldBinding* field = descriptor->findField(name)) {
            Step step(*this, field->name);
            field->set(record, member, *this);
        }
    }
}

std::shared_ptr<void> Amf3RecordDecoder::decodeShared(const Amf3Value& value, std::type_index type,
                                                      const std::function<std::shared_ptr<void>()>& make) {
    const auto* object = value.as<std::shared_ptr<Amf3Object>>();
    if (!object) return make();  // make() refuses the value with the usual text
    // The object's address is the key, so the value tree must stay alive during the decoding.
    if (auto found = _shared.find(object->get()); found != _shared.end()) {
        // The stored pointer has lost its type, so handing it out for another type would let a
        // caller use the wrong one.
        if (found->second.first != type) fail("one object is read into records of two different types");
        return found->second.second;
    }
    std::shared_ptr<void> record = make();
    _shared.emplace(object->get(), std::make_pair(type, record));
    return record;
}

}  // namespace platform
