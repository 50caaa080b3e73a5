#pragma once

#include "ScreenWalk.hpp"

#include <functional>
#include <memory>
#include <string>

class ApplicationLauncher;
class HealthSensorConsole;
class PagedList;

namespace platform {
class DisplayRoot;
}

// One user's journey through the whole application, on a camera that sees a fingertip (a recording),
// for a run that nobody watches, with a picture at each step: a measure to its end; the Check-up tab,
// answered "training", and each of its result pages; a second measure, answered "resting", its result
// pages, and Save, each measure pictured as it runs and as it ends; the History tab with the new row,
// the row's detail page and back; the History tab turned sideways (the landscape chart without the tab
// bar) and upright again; the Settings tab; the Help tab. The check-up keeps the first answer for its
// measure, hence the second measure for the other type. It drives the application through the root's
// pointer input, as a person's taps and swipes, and turns the display through the function given.
class UserJourney {
public:
    // Turns the display sideways (true) or upright (false), as the user turns the phone.
    using DisplayTurner = std::function<void(bool sideways)>;

    static constexpr uint32_t START_LIMIT_MS = 30000;
    // Finger detection, calibration and a whole run, with room to spare.
    static constexpr uint32_t MEASURE_LIMIT_MS = 90000;
    static constexpr uint32_t MEASURE_PICTURES_MS = 5000;

    UserJourney(const ApplicationLauncher& launcher, std::shared_ptr<platform::DisplayRoot> root,
                DisplayTurner turnDisplay, ScreenWalk::Picture picture, ScreenWalk::Ending ending);
    ~UserJourney();
    UserJourney(const UserJourney&) = delete;
    UserJourney& operator=(const UserJourney&) = delete;

    void start() { _walk.start(); }

private:
    void addMeasure(const std::string& name);
    void addCheckUp(const std::string& name, bool training);
    // The result pages from the one the screen opens on: back to the first, then a picture of each.
    std::vector<ScreenWalk::Step> browsePages(const std::string& name, const std::shared_ptr<PagedList>& pages);
    void addHistory();
    void addTab(const std::string& name, int tab, std::function<bool()> shown);
    // The console as the measure ends, before the measure screen leaves it for the Check-up tab.
    void pictureTheEnd(const std::string& name);
    void stopWatchingTheEnd();

    const ApplicationLauncher& _launcher;
    std::shared_ptr<platform::DisplayRoot> _root;
    DisplayTurner _turnDisplay;
    ScreenWalk::Picture _picture;
    ScreenWalk _walk;
    std::weak_ptr<HealthSensorConsole> _watchedConsole;
    uint64_t _endListener = 0;
};
