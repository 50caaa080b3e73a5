/*
 * Draws the pair of rings for an entry with two values, borrowing the ring itself from SimpleDot.
 * Both looks clear the graphics first, so either can replace the other, and colours or size set
 * later show only at the next draw or select.
 */
#include "framework/gui/medicalLineChart/dotElement/DoubleDot.hpp"

#include "framework/gui/medicalLineChart/dotElement/SimpleDot.hpp"
#include "framework/toolbox/dataprocessing/NumberText.hpp"

DoubleDot::DoubleDot(double x, double y, double secondY, double value, double secondValue)
    : _x(x), _y(y), _secondY(secondY), _value(value), _secondValue(secondValue) {}

void DoubleDot::select() {
    graphics().clear();
    graphics().lineStyle(1, _color, 0.8);
    // Drawn before the rings, which then cover its ends.
    graphics().moveTo(_x, _y);
    graphics().lineTo(_x, _secondY);
    SimpleDot::drawRing(graphics(), _x, _y, 2 * _size, _color, _bgColor);
    SimpleDot::drawRing(graphics(), _x, _secondY, 2 * _size, _color, _bgColor);
}

void DoubleDot::draw() {
    graphics().clear();
    SimpleDot::drawRing(graphics(), _x, _y, _size, _color, _bgColor);
    SimpleDot::drawRing(graphics(), _x, _secondY, _size, _color, _bgColor);
}

std::string DoubleDot::getFormatedValue() const { return NumberText::of(_value); }

void DoubleDot::SetDotColor(uint32_t color, uint32_t bgColor) {
    _color = color;
    _bgColor = bgColor;
}
