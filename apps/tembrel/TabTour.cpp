/*
 * Queues the whole tour in the constructor, for the walk to run once started. Each toured tab
 * takes two steps: an unnamed one that taps the button, then a named one that waits for the tab
 * and gets the picture.
 */
#include "TabTour.hpp"

#include "ApplicationLauncher.hpp"
#include "TabBarTap.hpp"

#include "enum/ApplicationTabbedViewIndexEnum.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "platform/views/TabbedViewNavigator.hpp"
#include "platform/xml/TextUtils.hpp"

#include <array>

namespace {
using Tabs = ApplicationTabbedViewIndexEnum;
constexpr std::array TOUR = {Tabs::HELP, Tabs::HISTORY, Tabs::CHECKUP, Tabs::SETTINGS};

// Needs the navigator to exist. Only arrival steps call it, and each follows a tap that has
// already found the navigator.
platform::TabbedViewNavigator& tabs() { return *ApplicationGlobalModel::getInstance().mainTabbedViewNavigator(); }

std::string nameOf(int tab) { return platform::asciiLowerCase(ApplicationTabbedViewIndexEnum::toString(tab)); }
}  // namespace

TabTour::TabTour(const ApplicationLauncher& launcher, std::shared_ptr<platform::DisplayRoot> root,
                 ScreenWalk::Picture picture, ScreenWalk::Ending ending)
    : _walk(std::move(picture), std::move(ending)) {
    // The launcher is held by reference and must outlive the tour.
    _walk.add({.name = nameOf(Tabs::MEASURE),
               .awaited = "the application to show its tabs",
               .reached = [&launcher] { return launcher.tabsShown(); },
               .boundMs = START_LIMIT_MS});
    for (const int tab : TOUR) {
        _walk.add(TabBarTap::step(root, tab, nameOf(tab)));
        _walk.add({.name = nameOf(tab),
                   .awaited = "the " + nameOf(tab) + " tab",
                   .reached = [tab] { return tabs().selectedIndex() == tab && tabs().activeView(); }});
    }
}
