#pragma once

#include <cstdint>
#include <string>

// A marker on a value of a line chart, drawn in a normal or a selected look.
class IDot {
public:
    virtual ~IDot() = default;

    virtual double xPos() const = 0;
    // Of the first value.
    virtual double yPos() const = 0;
    virtual void select() = 0;
    // The normal look again, as draw() gives it.
    virtual void unSelect() = 0;
    // The value as the data tip shows it.
    virtual std::string getFormatedValue() const = 0;
    virtual void SetDotColor(uint32_t color, uint32_t bgColor = 0xFFFFFF) = 0;
    virtual void draw() = 0;
    // The radius of the normal look.
    virtual void setSize(double size) = 0;
};
