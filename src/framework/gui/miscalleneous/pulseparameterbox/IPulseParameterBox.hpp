#pragma once

#include <optional>
#include <string>

// What the heart-rate box adds to IParameterBox: the end of a measure, on a value or on "_ _".
class IPulseParameterBox {
public:
    virtual ~IPulseParameterBox() = default;
    virtual void freeze(const std::optional<std::string>& value = std::nullopt) = 0;
};
