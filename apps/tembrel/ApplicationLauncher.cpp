#include "ApplicationLauncher.hpp"

#include "TMBREL.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/skin/VeltrinConsoleSkin.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "platform/dialogs/FileDialogs.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/DesktopSocialSharing.hpp"
#include "platform/services/DisplayOrientation.hpp"
#include "platform/services/LifeCycle.hpp"
#include "platform/services/NativeAlert.hpp"
#include "platform/services/RateDialog.hpp"
#include "platform/services/UrlOpener.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "platform/views/ViewNavigatorApplication.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "views/ApplicationRootViews.hpp"
#include "views/MeasureView.hpp"

namespace {

template <class Service>
void need(std::string& missing, const std::string& name) {
    if (!Service::hasCurrent()) missing += (missing.empty() ? "" : ", ") + name;
}

// Every service that some path of the run reaches, so that a missing one shows at once rather than
// at the end of a measure in a developer mode, or when the phone is first turned.
platform::Stage& withServices(platform::Stage& stage) {
    std::string missing;
    need<platform::NativeAlert>(missing, platform::NativeAlert::SERVICE_NAME);
    need<platform::RateDialog>(missing, platform::RateDialog::SERVICE_NAME);
    need<platform::Analytics>(missing, platform::Analytics::SERVICE_NAME);
    need<platform::LifeCycle>(missing, platform::LifeCycle::SERVICE_NAME);
    need<platform::UrlOpener>(missing, platform::UrlOpener::SERVICE_NAME);
    need<platform::DisplayOrientation>(missing, platform::DisplayOrientation::SERVICE_NAME);
    need<platform::FileDialogs>(missing, "the file dialogs");
    if (!missing.empty()) throw platform::PlatformError("the application needs " + missing + " installed");
    return stage;
}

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
    : _desktopSharing(platform::SocialSharing::hasCurrent() ? nullptr
                                                             : std::make_unique<platform::DesktopSocialSharing>()),
      _application(withSkins(withServices(stage), std::move(settings))) {}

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
    const auto measureView =
        std::dynamic_pointer_cast<MeasureView>(ApplicationGlobalModel::getInstance().measureView());
    return measureView ? measureView->sensorConsole() : nullptr;
}
