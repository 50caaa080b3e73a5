#pragma once

#include <stdexcept>

namespace platform {

// A failure of the platform layer, with a text for the technical message of the caller's error.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
