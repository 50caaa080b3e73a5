/*
 * Builds the tab container from three sources that share one index: the label names here, the
 * icons and the root views handed to the constructor. All three must keep the order of the tab
 * enumeration, or a tab would show another tab's label, icon or content.
 */
#include "navigators/TabbedView.hpp"

#include "enum/ApplicationTabbedViewIndexEnum.hpp"
#include "framework/appconfig/AppConfig.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "navigators/TabIcons.hpp"

namespace {

// The label of each tab in the "applicationUI" section of the application translations.
const std::array<const char*, TabbedView::TAB_COUNT> tabLabelElements = {
    "tabBarHelp", "tabBarTimeline", "tabBarMeasure", "tabBarCheckup", "tabBarSettings",
};

}  // namespace

TabbedView::TabbedView(RootViews rootViews) : _rootViews(std::move(rootViews)) {
    setActionBarVisible(false);
    setDestructionPolicy(DestructionPolicy::Never);
}

void TabbedView::createChildren() {
    View::createChildren();
    _tabbedViewNavigator = std::make_shared<platform::TabbedViewNavigator>();
    _tabbedViewNavigator->setPercentWidth(100);
    _tabbedViewNavigator->setPercentHeight(100);
    const auto labels = AppConfig::appTranslationsXml().child("applicationUI");
    for (size_t index = 0; index < TAB_COUNT; ++index) {
        auto navigator = std::make_shared<platform::ViewNavigator>();
        navigator->setPercentWidth(100);
        navigator->setPercentHeight(100);
        navigator->setLabel(labels.child(tabLabelElements[index]).text());
        navigator->setIcon(TabIcons::of(static_cast<int>(index)));
        // Hands over the factory for the root view, not a finished view.
        navigator->setFirstView(_rootViews[index]);
        _tabbedViewNavigator->addTab(std::move(navigator));
    }
    addElement(_tabbedViewNavigator);

    auto& model = ApplicationGlobalModel::getInstance();
    // A navigator registered earlier stays in place, so the model may refer to another one than
    // this view's.
    if (!model.mainTabbedViewNavigator()) model.setMainTabbedViewNavigator(_tabbedViewNavigator);
    // The tab is selected after the loop has added all five, so that the index refers to an
    // existing tab.
    _tabbedViewNavigator->setSelectedIndex(ApplicationTabbedViewIndexEnum::MEASURE);
}
