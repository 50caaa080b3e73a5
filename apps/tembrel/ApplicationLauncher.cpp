#include "ApplicationLauncher.hpp"

#include "TMBREL.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/skin/VeltrinConsoleSkin.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "platform/views/ViewNavigatorApplication.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "views/ApplicationRootViews.hpp"
#include "views/MeasureView.hpp"

namespace {

// The skins are looked up when a control is created, the application's own among the first.
std::unique_ptr<TMBREL> withSkins(platform::Stage& stage, DeploymentSettings settings) {
    ApplicationStyleSheet::apply();
    VeltrinConsoleSkin::registerIn(platform::SkinLibrary::application());
    VeltrinMobileConsole::registerCreatableClass();
    auto rootViews = ApplicationRootViews::make(settings.shopAddress, settings.storeDeveloperPage);
    return std::make_unique<TMBREL>(stage, std::move(rootViews), std::move(settings));
}

}  // namespace

ApplicationLauncher::ApplicationLauncher(platform::Stage& stage, DeploymentSettings settings)
    : _application(withSkins(stage, std::move(settings))) {}

ApplicationLauncher::~ApplicationLauncher() {
    _application.reset();
    ApplicationGlobalModel::endRun();
}

void ApplicationLauncher::start() { _application->start(); }

bool ApplicationLauncher::tabsShown() const {
    const auto& shell = _application->application();
    // The splash view is the first view of the main stack; the tab container goes above it.
    return !shell->splashScreenShown() && shell->navigator() && shell->navigator()->length() == 2;
}

std::shared_ptr<HealthSensorConsole> ApplicationLauncher::measureConsole() const {
    const auto measureView = std::dynamic_pointer_cast<MeasureView>(ApplicationGlobalModel::getInstance().measureView());
    return measureView ? measureView->sensorConsole() : nullptr;
}
