/*
 * Converts a native function's answer by the type the variant holds, without parsing: the text "5"
 * is not a number.
 */
#include "platform/camera/NativeValue.hpp"

#include <cmath>

namespace platform {

bool NativeValues::toBoolean(const NativeValue& value) {
    struct Visitor {
        // std::visit picks the overload of the held type, so the text "false" is true and a null
        // bitmap pointer is false.
        bool operator()(std::monostate) const { return false; }
        bool operator()(bool b) const { return b; }
        bool operator()(int32_t i) const { return i != 0; }
        bool operator()(double d) const { return d != 0 && !std::isnan(d); }
        bool operator()(const std::string& s) const { return !s.empty(); }
        bool operator()(const std::shared_ptr<const ArgbBitmap>& b) const { return b != nullptr; }
    };
    return std::visit(Visitor{}, value);
}

std::optional<double> NativeValues::toNumber(const NativeValue& value) {
    // An int32_t fits a double exactly. A Boolean is not counted as a number.
    if (const auto* i = std::get_if<int32_t>(&value)) return *i;
    if (const auto* d = std::get_if<double>(&value)) return *d;
    return std::nullopt;
}

std::shared_ptr<const ArgbBitmap> NativeValues::toBitmap(const NativeValue& value) {
    const auto* bitmap = std::get_if<std::shared_ptr<const ArgbBitmap>>(&value);
    // The pointer is tested for null before its bitmap is asked whether it is empty.
    if (!bitmap || !*bitmap || (*bitmap)->empty()) return nullptr;
    return *bitmap;
}

}  // namespace platform
