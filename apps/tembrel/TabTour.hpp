#pragma once

#include "platform/runtime/Timer.hpp"

#include <cstdint>
#include <functional>

class ApplicationLauncher;

// Goes through the tabs of the started application for a run that nobody watches: once the tab
// container is on screen it shows the Measure tab it opens on, then each other tab in the tab bar's
// order, DWELL_MS each, and ends. A start that never shows the tabs ends the tour after
// START_LIMIT_MS.
class TabTour {
public:
    static constexpr uint32_t DWELL_MS = 2000;
    static constexpr uint32_t START_LIMIT_MS = 20000;

    // onEnd is told whether the tabs were shown.
    TabTour(const ApplicationLauncher& launcher, std::function<void(bool tabsShown)> onEnd);

    void start() { _timer.start(); }

private:
    void onTick();

    const ApplicationLauncher& _launcher;
    std::function<void(bool)> _onEnd;
    platform::Timer _timer{DWELL_MS};
    int _tabsShown = 0;
};
