#pragma once

#include "platform/amf3/Amf3Value.hpp"

#include <string>
#include <utility>
#include <vector>

namespace platform {

// An AMF3 array: its dense part (indices 0 to n - 1) and its associative part, in the order written.
struct Amf3Array {
    std::vector<Amf3Value> dense;
    std::vector<std::pair<std::string, Amf3Value>> associative;
};

}  // namespace platform
