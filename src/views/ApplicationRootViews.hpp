#pragma once

#include "navigators/TabbedView.hpp"

#include <string>

// The root view of each tab of the application, in tab order: Help, History, Measure, Check-up and
// Settings.
class ApplicationRootViews {
public:
    ApplicationRootViews() = delete;

    // shopAddress: the maker's web shop of the French check-up screen (empty: none); storeDeveloperPage:
    // the maker's page in the application store, opened from the settings screen (empty: none).
    static TabbedView::RootViews make(const std::string& shopAddress = "", const std::string& storeDeveloperPage = "");
};
