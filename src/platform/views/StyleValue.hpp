#pragma once

#include <string>
#include <variant>

namespace platform {

// A style value: a number (colours are 0xRRGGBB numbers, alphas 0..1) or a text. An unset style is the
// monostate.
using StyleValue = std::variant<std::monostate, double, std::string>;

}  // namespace platform
