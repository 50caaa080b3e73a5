/*
 * Fills a table of factories indexed by tab, so that a view is made when its factory is called,
 * not when the table is built.
 */
#include "views/ApplicationRootViews.hpp"

#include "enum/ApplicationTabbedViewIndexEnum.hpp"
#include "views/CheckUpView.hpp"
#include "views/HelpView.hpp"
#include "views/history/HistoryView.hpp"
#include "views/MeasureView.hpp"
#include "views/settings/SettingsView.hpp"

TabbedView::RootViews ApplicationRootViews::make(const std::string& shopAddress,
                                                 const std::string& storeDeveloperPage) {
    TabbedView::RootViews views;
    views[ApplicationTabbedViewIndexEnum::HELP] = [] { return std::make_shared<HelpView>(); };
    views[ApplicationTabbedViewIndexEnum::HISTORY] = [] { return std::make_shared<HistoryView>(); };
    views[ApplicationTabbedViewIndexEnum::MEASURE] = [] { return std::make_shared<MeasureView>(); };
    // The address is copied into the factory, because the reference passed to make() may be gone
    // by the time the tab's view is made. The settings factory does the same with its page.
    views[ApplicationTabbedViewIndexEnum::CHECKUP] = [shopAddress] {
        return std::make_shared<CheckUpView>(shopAddress);
    };
    views[ApplicationTabbedViewIndexEnum::SETTINGS] = [storeDeveloperPage] {
        return std::make_shared<SettingsView>(storeDeveloperPage);
    };
    return views;
}
