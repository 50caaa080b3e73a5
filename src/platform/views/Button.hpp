#pragma once

#include "platform/views/ButtonBase.hpp"

namespace platform {

// The push button.
class Button : public ButtonBase {};

}  // namespace platform
