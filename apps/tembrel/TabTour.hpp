#pragma once

#include "ScreenWalk.hpp"

#include <memory>

class ApplicationLauncher;

namespace platform {
class DisplayRoot;
}

// Goes through the tabs of the started application for a run that nobody watches, with a picture of
// each: once the tab container is on screen the Measure tab it opens on, then each other tab in the
// tab bar's order, each chosen by a tap on its tab bar button. A start that never shows the tabs ends
// the tour after START_LIMIT_MS.
class TabTour {
public:
    static constexpr uint32_t START_LIMIT_MS = 20000;

    TabTour(const ApplicationLauncher& launcher, std::shared_ptr<platform::DisplayRoot> root,
            ScreenWalk::Picture picture, ScreenWalk::Ending ending);

    void start() { _walk.start(); }

private:
    ScreenWalk _walk;
};
