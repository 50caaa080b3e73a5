/*
 * Builds a walk step whose two functions look the tab's button up afresh at each call. The step
 * can therefore be queued before the application has any tabs: until then the lookup gives null
 * and the step goes on waiting.
 */
#include "TabBarTap.hpp"

#include "Finger.hpp"

#include "models/ApplicationGlobalModel.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/views/ButtonBarButton.hpp"
#include "platform/views/TabbedViewNavigator.hpp"

namespace {
// None before the tabs are built, or for a tab the bar does not have.
std::shared_ptr<platform::ButtonBarButton> buttonOf(int tab) {
    const auto& navigator = ApplicationGlobalModel::getInstance().mainTabbedViewNavigator();
    // The sign is tested before the cast, as -1 would turn into a huge index.
    if (!navigator || !navigator->tabBar() || tab < 0) return nullptr;
    return navigator->tabBar()->buttonAt(static_cast<size_t>(tab));
}
}  // namespace

ScreenWalk::Step TabBarTap::step(std::shared_ptr<platform::DisplayRoot> root, int tab, const std::string& label) {
    return {.awaited = "the tab bar",
            .reached = [root, tab] {
                const auto button = buttonOf(tab);
                return button && Finger::canTouch(*button, *root);
            },
            .action = "tap the " + label + " tab",
            .act = [root, tab] {
                const auto button = buttonOf(tab);
                return button && Finger::tap(*button, *root);
            }};
}
