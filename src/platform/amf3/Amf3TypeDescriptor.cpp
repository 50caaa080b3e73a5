#include "platform/amf3/Amf3TypeDescriptor.hpp"

namespace platform {

const Amf3FieldBinding* Amf3TypeDescriptor::findField(const std::string& name) const {
    for (const auto& field : fields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

}  // namespace platform
