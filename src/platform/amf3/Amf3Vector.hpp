#pragma once

#include <string>
#include <vector>

namespace platform {

// An AMF3 vector: of int, uint or double, or of values with the type name of their elements.
template <class Item>
struct Amf3Vector {
    bool fixed = false;
    std::vector<Item> items;
};

template <class Item>
    requires(!std::is_arithmetic_v<Item>)
struct Amf3Vector<Item> {
    bool fixed = false;
    std::string elementTypeName;
    std::vector<Item> items;
};

}  // namespace platform
