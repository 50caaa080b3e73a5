#pragma once

#include "framework/gui/medicalLineChart/dotElement/IDot.hpp"
#include "platform/display/Shape.hpp"

// Rings on the two values of an entry, at (x, y) and (x, second y). Selected, they grow and are
// joined, and outlined, by a thin line of the colour.
class DoubleDot : public platform::Shape, public IDot {
public:
    DoubleDot(double x, double y, double secondY, double value, double secondValue);

    double xPos() const override { return _x; }
    double yPos() const override { return _y; }
    void select() override;
    void unSelect() override { draw(); }
    // The first value only.
    std::string getFormatedValue() const override;
    void SetDotColor(uint32_t color, uint32_t bgColor = 0xFFFFFF) override;
    void draw() override;
    void setSize(double size) override { _size = size; }

    double secondValue() const { return _secondValue; }

private:
    double _x, _y, _secondY, _value, _secondValue;
    uint32_t _color = 0x000000;
    uint32_t _bgColor = 0xFFFFFF;
    double _size = 3;
};
