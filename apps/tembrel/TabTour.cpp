#include "TabTour.hpp"

#include "ApplicationLauncher.hpp"
#include "enum/ApplicationTabbedViewIndexEnum.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "platform/views/TabbedViewNavigator.hpp"

#include <array>

namespace {
using Tabs = ApplicationTabbedViewIndexEnum;
constexpr std::array TOUR = {Tabs::MEASURE, Tabs::HELP, Tabs::HISTORY, Tabs::CHECKUP, Tabs::SETTINGS};
}  // namespace

TabTour::TabTour(const ApplicationLauncher& launcher, std::function<void(bool)> onEnd)
    : _launcher(launcher), _onEnd(std::move(onEnd)) {
    _timer.addEventListener(platform::Timer::TIMER, [this](const platform::Event&) { onTick(); });
}

void TabTour::onTick() {
    if (_tabsShown == 0 && !_launcher.tabsShown()) {
        if (_timer.currentCount() * DWELL_MS < START_LIMIT_MS) return;
        _timer.stop();
        _onEnd(false);
        return;
    }
    if (_tabsShown == static_cast<int>(TOUR.size())) {
        _timer.stop();
        _onEnd(true);
        return;
    }
    ApplicationGlobalModel::getInstance().mainTabbedViewNavigator()->setSelectedIndex(TOUR[_tabsShown++]);
}
