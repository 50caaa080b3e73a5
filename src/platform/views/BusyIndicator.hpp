#pragma once

#include "platform/views/UIComponent.hpp"

#include <cstdint>

namespace platform {

// A spinning wheel of twelve spokes in the `symbolColor` style, turning one spoke every STEP_MS while
// it is visible and has a parent, from its first layout on.
class BusyIndicator : public UIComponent {
public:
    static constexpr uint32_t STEP_MS = 80;
    static constexpr int SPOKES = 12;

    std::string typeName() const override { return "BusyIndicator"; }

    int step() const { return _step; }

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void scheduleTick();
    void tick();

    int _step = 0;
    bool _ticking = false;
};

}  // namespace platform
