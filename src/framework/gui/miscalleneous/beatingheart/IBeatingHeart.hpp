/*
 * Lets callers drive a heart without depending on its display class.
 */
#pragma once

#include <cstdint>

class IBeatingHeart {
public:
    virtual ~IBeatingHeart() = default;
    virtual unsigned state() const = 0;
    virtual void enable(uint32_t bpm) = 0;
    virtual void freeze(bool keepRed) = 0;
    virtual void disable() = 0;
};
