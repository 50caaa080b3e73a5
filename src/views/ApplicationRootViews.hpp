#pragma once

#include "navigators/TabbedView.hpp"

#include <string>

// The root view of each tab of the application, in tab order: Help, History, Measure, Check-up and
// Settings. The Settings tab shows an empty view until its screen exists.
class ApplicationRootViews {
public:
    ApplicationRootViews() = delete;

    // shopAddress: the maker's web shop of the French check-up screen (empty: none).
    static TabbedView::RootViews make(const std::string& shopAddress = "");
};
