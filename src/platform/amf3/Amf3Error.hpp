#pragma once

#include "platform/files/PlatformError.hpp"

namespace platform {

// A refusal of the AMF3 codec: malformed or hostile input, a type name that is not registered, a
// value that the format cannot carry. The text says what and, for input, at which byte.
class Amf3Error : public PlatformError {
public:
    using PlatformError::PlatformError;
};

}  // namespace platform
