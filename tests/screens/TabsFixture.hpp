/*
 * Builds the application's tabs inside a main navigator on the virtual stage and lets a test
 * switch tabs and tap components as a user would. A test calls showTabs first, which hands the
 * navigator to the global model that tabs() later reads from, then uses open and tap. Both end in
 * settle, so layout, loop and database work are done before the test looks at the result.
 */
#pragma once

#include "ScreensFixture.hpp"
#include "controlskins/assets/ControlSkinAssets.hpp"
#include "enum/ApplicationTabbedViewIndexEnum.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "navigators/TabbedView.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/services/RecordingAnalytics.hpp"
#include "platform/views/TabbedViewNavigator.hpp"
#include "platform/views/ViewNavigator.hpp"

#include <gtest/gtest.h>

namespace screens_tests {

// The application's tabs on a 320 x 480 screen, each with an empty root view but the one under test,
// opening on the Measure tab; taps in screen coordinates.
class TabsFixture : public ::testing::Test {
protected:
    using Tabs = ApplicationTabbedViewIndexEnum;

    explicit TabsFixture(const std::string& language = "en") : app(language) {}

    void showTabs(int tab, platform::ViewNavigator::ViewFactory rootView) {
        main = std::make_shared<platform::ViewNavigator>();
        ApplicationGlobalModel::getInstance().setMainApplicationViewNavigator(main);
        TabbedView::RootViews roots;
        // The loop variable hides the member root here. An empty view goes to every tab first,
        // then the tab under test is overwritten.
        for (auto& root : roots) root = [] { return std::make_shared<platform::View>(); };
        roots[tab] = std::move(rootView);
        // The factory holds its own copy of roots, so it can run after this function's locals are
        // gone.
        main->setFirstView([roots] { return std::make_shared<TabbedView>(roots); });
        main->setWidth(320);
        main->setHeight(480);
        root->addChild(main);
        main->initialize();
        settle();
    }
    // Runs before the members are destroyed, so both are detached while app and its stage still
    // exist; either is null if never shown.
    ~TabsFixture() override {
        if (main) root->removeChild(*main);
        if (background) root->removeChild(*background);
    }

    // Lays the application's background picture behind the tabs, as the application's skin does.
    void showTheApplicationBackground() {
        // Index 0 puts the picture beneath whatever the root already holds.
        background = root->addChildAt(ControlSkinAssets::create("AppSkin_background160"), 0);
    }

    // The first validation finishes pending layout and the work it starts; the second lays out
    // what the loop and database changed.
    void settle() {
        platform::UIComponent::validateNow();
        app.settle();
        platform::UIComponent::validateNow();
    }
    platform::TabbedViewNavigator& tabs() const { return *ApplicationGlobalModel::getInstance().mainTabbedViewNavigator(); }
    template <class V>
    std::shared_ptr<V> open(int tab) {
        tabs().setSelectedIndex(tab);
        settle();
        // Null when the tab's active view is not a V.
        return std::dynamic_pointer_cast<V>(tabs().activeView());
    }
    void tap(const platform::UIComponent& component) {
        const auto centre = component.localToGlobal({component.layoutWidth() / 2, component.layoutHeight() / 2});
        root->pointerDown(centre.x, centre.y);
        root->pointerUp(centre.x, centre.y);
        settle();
    }

    // Declared first because root's initialiser reads app.runtime.
    ScreensFixture app;
    platform::RecordingAnalytics analytics;
    std::shared_ptr<platform::DisplayRoot> root = platform::DisplayRoot::of(app.runtime.stage());
    std::shared_ptr<platform::ViewNavigator> main;
    std::shared_ptr<platform::DisplayObject> background;
};

}  // namespace screens_tests
