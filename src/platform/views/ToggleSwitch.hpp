#pragma once

#include "platform/views/PointerTracker.hpp"
#include "platform/views/SkinnableComponent.hpp"

#include <memory>

namespace platform {

class Tween;

// An on/off switch. The thumb position runs from 0 (off) to 1 (on); the control places the skin's
// "thumb" part over its "track" part at x = track x + position · (track width − thumb width), and sends
// THUMB_POSITION_CHANGE whenever the position moves. A tap toggles it; a sideways drag moves the thumb
// with the pointer and the release settles it on the nearer end. A press that moves up or down, or that
// a container takes over as it scrolls, changes nothing. The thumb slides to its end in
// SLIDE_DURATION_MS; the user's change of the selection sends CHANGE at the release. Selecting from code
// puts the thumb at its end at once and sends no CHANGE. States: "up", "down" while held, "disabled",
// each with "AndSelected" while on.
class ToggleSwitch : public SkinnableComponent {
public:
    static constexpr double SLIDE_DURATION_MS = 125;

    ToggleSwitch();
    ~ToggleSwitch() override;
    std::string typeName() const override { return "ToggleSwitch"; }

    bool selected() const { return _selected; }
    void setSelected(bool selected);
    double thumbPosition() const { return _thumbPosition; }

    std::string getCurrentSkinState() const override;
    // Places the thumb part for the current position (skins call it after laying their parts out).
    void positionThumb();

protected:
    std::shared_ptr<Skin> createDefaultSkin() const override;
    void partsAttached() override;
    void updateDisplayList(double width, double height) override;

private:
    void setThumbPosition(double position);
    void slideTo(double position);
    double travel() const;
    void onPointerDown(const Event& event);
    // Ends the press with the switch on or off, sliding the thumb there.
    void letGo(bool selected);

    bool _selected = false;
    double _thumbPosition = 0;
    bool _pressed = false;
    Point _pressPoint;
    double _pressPosition = 0;
    PointerTracker _tracker;
    std::shared_ptr<int> _tweenTarget;
};

}  // namespace platform
