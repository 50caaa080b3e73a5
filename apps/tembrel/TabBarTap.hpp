#pragma once

#include "ScreenWalk.hpp"

#include <memory>
#include <string>

namespace platform {
class DisplayRoot;
}

// The step of a walk that chooses a tab as a person does: it waits until the tab's button on the
// application's tab bar can be touched, then taps it.
class TabBarTap {
public:
    TabBarTap() = delete;

    // `label` names the tab in the reason of a failure: "could not tap the <label> tab".
    static ScreenWalk::Step step(std::shared_ptr<platform::DisplayRoot> root, int tab, const std::string& label);
};
