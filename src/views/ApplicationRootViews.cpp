#include "views/ApplicationRootViews.hpp"

#include "enum/ApplicationTabbedViewIndexEnum.hpp"
#include "views/CheckUpView.hpp"
#include "views/HelpView.hpp"
#include "views/HistoryView.hpp"
#include "views/MeasureView.hpp"

TabbedView::RootViews ApplicationRootViews::make(const std::string& shopAddress) {
    TabbedView::RootViews views;
    for (auto& view : views)
        view = [] {
            auto empty = std::make_shared<platform::View>();
            empty->setDestructionPolicy(platform::View::DestructionPolicy::Never);
            return empty;
        };
    views[ApplicationTabbedViewIndexEnum::HELP] = [] { return std::make_shared<HelpView>(); };
    views[ApplicationTabbedViewIndexEnum::HISTORY] = [] { return std::make_shared<HistoryView>(); };
    views[ApplicationTabbedViewIndexEnum::MEASURE] = [] { return std::make_shared<MeasureView>(); };
    views[ApplicationTabbedViewIndexEnum::CHECKUP] = [shopAddress] { return std::make_shared<CheckUpView>(shopAddress); };
    return views;
}
