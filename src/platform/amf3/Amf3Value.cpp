#include "platform/amf3/Amf3Value.hpp"

namespace platform {

std::string Amf3Value::kindName() const {
    static constexpr const char* names[] = {"undefined",     "null",          "boolean",       "integer",
                                            "double",        "string",        "date",          "xml",
                                            "array",         "object",        "byte array",    "vector of int",
                                            "vector of uint", "vector of double", "vector of objects"};
    static_assert(std::size(names) == std::variant_size_v<Storage>);
    return names[_storage.index()];
}

}  // namespace platform
