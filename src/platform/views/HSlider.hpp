#pragma once

#include "platform/views/PointerTracker.hpp"
#include "platform/views/SkinnableComponent.hpp"

namespace platform {

class Button;

// A horizontal slider: a value between minimum and maximum, in steps of stepSize from the minimum
// (0: any value). Its skin provides the buttons "track" and "thumb"; the slider places the thumb at
// x = track x + (value − minimum)/(maximum − minimum) · (track width − thumb width) and sends THUMB_MOVE
// after each placement. Dragging sideways moves the value with the pointer (the thumb held where it was
// taken, or its centre under the pointer from a press on the track), sending CHANGE at each new value,
// and CHANGE_END at the release; a tap on the track puts the thumb's centre there, with CHANGE and
// CHANGE_END. A press that moves up or down first, or that a container takes over as it scrolls,
// changes nothing and sends neither. Setting the value (or the bounds) from code sends neither.
class HSlider : public SkinnableComponent {
public:
    HSlider();
    std::string typeName() const override { return "HSlider"; }

    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }
    double stepSize() const { return _stepSize; }
    double value() const { return _value; }
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    void setStepSize(double step);
    void setValue(double value);

    std::shared_ptr<Button> thumb() const;
    std::shared_ptr<Button> track() const;
    // Places the thumb for the value (skins call it after laying their parts out).
    void positionThumb();

protected:
    std::shared_ptr<Skin> createDefaultSkin() const override;
    void partsAttached() override;
    void updateDisplayList(double width, double height) override;

private:
    double nearestValid(double value) const;
    double valueAtThumbX(double thumbX) const;
    // Sets the value from the user's input; true when it changed.
    bool userValue(double value);
    void onPointerDown(const Event& event);

    double _minimum = 0, _maximum = 10, _stepSize = 1, _value = 0;
    Point _pressPoint;
    double _grabOffset = 0;
    PointerTracker _tracker;
};

}  // namespace platform
