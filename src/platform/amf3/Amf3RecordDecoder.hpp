#pragma once

#include "platform/amf3/Amf3Value.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Amf3Registry;
struct Amf3Object;

// Fills registered C++ records from a decoded AMF3 value tree, for one decoding. Objects are matched
// to fields by the names in their traits; a field that the object does not carry keeps the value the
// record is built with, a member that the record does not have is skipped. An object reached twice
// gives the same record to shared-pointer fields and a copy to value fields; the copies, like every
// value converted, count against a budget, so that references cannot multiply a short input into
// an endless amount of data. Every refusal is an Amf3Error that names the field path.
class Amf3RecordDecoder {
public:
    Amf3RecordDecoder(const Amf3Registry& registry, std::size_t valueBudget, std::size_t maxDepth);

    // Fills `record` (of the registered C++ type `type`) from `value`, an object of its type name.
    void decodeRecord(const Amf3Value& value, void* record, std::type_index type);
    // The record shared by every shared-pointer field that reaches the same object; `make` builds
    // and fills a new one the first time.
    std::shared_ptr<void> decodeShared(const Amf3Value& value, std::type_index type,
                                       const std::function<std::shared_ptr<void>()>& make);

    // Counts `count` converted values against the budget.
    void spend(std::size_t count);
    [[noreturn]] void fail(const std::string& reason) const;
    // Fails unless `value` holds `Held`, naming `expected` and what was found.
    template <class Held>
    const Held& expect(const Amf3Value& value, const char* expected) const {
        const Held* held = value.as<Held>();
        if (!held) fail(std::string("expected ") + expected + ", found " + value.kindName());
        return *held;
    }

    // Marks one step of the field path (a field name or an element index) and one level of depth
    // while a nested value is converted.
    class Step {
    public:
        Step(Amf3RecordDecoder& decoder, const std::string& fieldName);
        Step(Amf3RecordDecoder& decoder, std::size_t index);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        void enter();
        Amf3RecordDecoder& _decoder;
    };

private:
    std::string path() const;

    const Amf3Registry& _registry;
    std::size_t _valueBudget;
    std::size_t _maxDepth;
    std::size_t _spent = 0;
    std::vector<std::variant<const std::string*, std::size_t>> _path;
    std::unordered_map<const Amf3Object*, std::pair<std::type_index, std::shared_ptr<void>>> _shared;
};

}  // namespace platform
