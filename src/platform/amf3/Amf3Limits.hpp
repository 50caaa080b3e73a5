#pragma once

#include <cstddef>

namespace platform {

// Bounds of the reader on top of the input's own size.
struct Amf3Limits {
    // Nesting of arrays, objects and vectors inside one another.
    std::size_t maxDepth = 64;
    // Bytes of text the strings of a value may add up to, counting each string reference again:
    // a short input cannot make a reference expand into gigabytes.
    std::size_t maxStringBytes = std::size_t{32} << 20;
};

}  // namespace platform
