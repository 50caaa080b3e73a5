#pragma once

#include "platform/camera/ArgbBitmap.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace platform {

// An argument or answer of a native extension function: nothing, a Boolean, an integer, a real,
// a text or a bitmap.
using NativeValue =
    std::variant<std::monostate, bool, int32_t, double, std::string, std::shared_ptr<const ArgbBitmap>>;

// The runtime's conversions of an answer.
struct NativeValues {
    // As the runtime's Boolean() does: nothing and false are false, a number is true unless it is 0
    // or NaN, a text unless it is empty, a bitmap always.
    static bool toBoolean(const NativeValue& value);
    // The number, when the answer is one.
    static std::optional<double> toNumber(const NativeValue& value);
    // The bitmap, when the answer is a bitmap that has pixels.
    static std::shared_ptr<const ArgbBitmap> toBitmap(const NativeValue& value);
};

}  // namespace platform
