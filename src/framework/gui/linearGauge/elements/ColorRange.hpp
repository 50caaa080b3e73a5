#pragma once

#include <cstdint>

// One coloured band of a gauge, from its minimum to its maximum value.
class ColorRange {
public:
    ColorRange(int minValue, int maxValue, uint32_t color) : _minValue(minValue), _maxValue(maxValue), _color(color) {}

    double minValue() const { return _minValue; }
    double maxValue() const { return _maxValue; }
    uint32_t color() const { return _color; }

private:
    double _minValue;
    double _maxValue;
    uint32_t _color;
};
