#include "TabBarTap.hpp"

#include "Finger.hpp"

#include "models/ApplicationGlobalModel.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/views/ButtonBarButton.hpp"
#include "platform/views/TabbedViewNavigator.hpp"

namespace {
std::shared_ptr<platform::ButtonBarButton> buttonOf(int tab) {
    return ApplicationGlobalModel::getInstance().mainTabbedViewNavigator()->tabBar()->buttonAt(tab);
}
}  // namespace

ScreenWalk::Step TabBarTap::step(std::shared_ptr<platform::DisplayRoot> root, int tab, const std::string& label) {
    return {.awaited = "the tab bar",
            .reached = [root, tab] { return Finger::canTouch(*buttonOf(tab), *root); },
            .action = "tap the " + label + " tab",
            .act = [root, tab] { return Finger::tap(*buttonOf(tab), *root); }};
}
