/*
 * Draws one ring at a normal or doubled radius through the same routine, clearing the earlier look
 * first. Setters only store values, so a change shows at the next draw or select.
 */
#include "framework/gui/medicalLineChart/dotElement/SimpleDot.hpp"

#include "framework/toolbox/dataprocessing/NumberText.hpp"

SimpleDot::SimpleDot(double x, double y, double value) : _x(x), _y(y), _value(value) {}

void SimpleDot::select() { drawLook(2 * _size); }

void SimpleDot::draw() { drawLook(_size); }

std::string SimpleDot::getFormatedValue() const { return NumberText::of(_value); }

void SimpleDot::SetDotColor(uint32_t color, uint32_t bgColor) {
    _color = color;
    _bgColor = bgColor;
}

void SimpleDot::drawLook(double radius) {
    graphics().clear();
    drawRing(graphics(), _x, _y, radius, _color, _bgColor);
}

void SimpleDot::drawRing(platform::Graphics& graphics, double x, double y, double radius, uint32_t color,
                         uint32_t bgColor) {
    graphics.beginFill(color);
    graphics.drawCircle(x, y, radius);
    // Painted second, over the coloured disc: radius 3 leaves a centre of 1.5.
    graphics.beginFill(bgColor);
    graphics.drawCircle(x, y, radius / 2);
    graphics.endFill();
}
