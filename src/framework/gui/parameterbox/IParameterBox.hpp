/*
 * Lets callers move a parameter box through its stages; enabling without a value means none is
 * available.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class IParameterBox {
public:
    virtual ~IParameterBox() = default;
    virtual uint32_t state() const = 0;
    virtual void init() = 0;
    virtual void enable(const std::optional<std::string>& value = std::nullopt) = 0;
    virtual void disable() = 0;
};
