#pragma once

#include "platform/display/Sprite.hpp"

// A drawing container that carries the size factor its user gives it, by which it multiplies its
// design sizes (never a measured size).
class ResponsiveSprite : public platform::Sprite {
public:
    double specialFactor() const { return _specialFactor; }
    void setSpecialFactor(double factor) { _specialFactor = factor; }

private:
    double _specialFactor = 1;
};
