#pragma once

#include "framework/gui/medicalLineChart/dotElement/IDot.hpp"
#include "platform/display/Shape.hpp"

// A ring on one value: a disc in the colour under a disc of half its radius in the background
// colour, twice as large when selected. It draws at its own coordinates, the node left at its origin.
class SimpleDot : public platform::Shape, public IDot {
public:
    SimpleDot(double x, double y, double value);

    double xPos() const override { return _x; }
    double yPos() const override { return _y; }
    void select() override;
    void unSelect() override { draw(); }
    std::string getFormatedValue() const override;
    void SetDotColor(uint32_t color, uint32_t bgColor = 0xFFFFFF) override;
    void draw() override;
    void setSize(double size) override { _size = size; }

    // One ring of the dots, shared with the double dot.
    static void drawRing(platform::Graphics& graphics, double x, double y, double radius, uint32_t color,
                         uint32_t bgColor);

private:
    void drawLook(double radius);

    double _x, _y, _value;
    uint32_t _color = 0x000000;
    uint32_t _bgColor = 0xFFFFFF;
    double _size = 3;
};
