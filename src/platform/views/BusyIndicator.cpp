/*
 * Keeps the wheel turning with a chain of timers: the first layout that finds a runtime starts it,
 * and each tick schedules the next, moves the step and asks for a redraw.
 */
#include "platform/views/BusyIndicator.hpp"

#include "platform/runtime/Runtime.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

void BusyIndicator::scheduleTick() {
    if (!Runtime::hasCurrent()) return;
    _ticking = true;
    // A weak reference lets the indicator be destroyed while a tick is pending; that tick then
    // does nothing and the chain ends.
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    Runtime::current().schedule(STEP_MS, [weak] {
        if (auto self = weak.lock()) static_cast<BusyIndicator&>(*self).tick();
    });
}

void BusyIndicator::tick() {
    // Scheduled before the test below, so a hidden or detached wheel stands still but resumes when
    // shown again.
    scheduleTick();
    if (!visible() || !parent()) return;
    _step = (_step + 1) % SPOKES;
    invalidateDisplayList();
}

void BusyIndicator::measure() {
    setMeasuredSize(26, 26);
    setMeasuredMinSize(20, 20);
}

void BusyIndicator::updateDisplayList(double width, double height) {
    if (!_ticking) scheduleTick();
    Graphics& g = graphics();
    g.clear();
    const double radius = std::min(width, height) / 2;
    const double cx = width / 2, cy = height / 2;
    const uint32_t color = getStyleColor("symbolColor", 0x000000);
    for (int i = 0; i < SPOKES; ++i) {
        // The spoke at the current step is the darkest; the others fade behind it.
        const int age = (_step - i + SPOKES) % SPOKES;
        const double angle = 2 * M_PI * i / SPOKES;
        // Opacity runs from 1.0 at age 0 to 0.25 at age 11: at step 3, spoke 3 has age 0 and spoke
        // 4 has (3 - 4 + 12) % 12 = 11.
        g.lineStyle(std::max(1.0, radius / 5), color, 1.0 - 0.75 * age / (SPOKES - 1));
        g.moveTo(cx + std::sin(angle) * radius * 0.45, cy - std::cos(angle) * radius * 0.45);
        g.lineTo(cx + std::sin(angle) * radius * 0.95, cy - std::cos(angle) * radius * 0.95);
    }
    g.lineStyle();
}

}  // namespace platform
