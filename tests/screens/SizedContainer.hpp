#pragma once

#include "platform/display/Sprite.hpp"

namespace screens_tests {

// A drawing area with a laid-out size, as a screen's layout gives it.
class SizedContainer : public platform::Sprite {
public:
    SizedContainer(double width, double height) : _width(width), _height(height) {}
    double width() const override { return _width; }
    double height() const override { return _height; }

private:
    double _width, _height;
};

}  // namespace screens_tests
