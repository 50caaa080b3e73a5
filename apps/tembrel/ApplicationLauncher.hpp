#pragma once

#include "DeploymentSettings.hpp"

#include <memory>

class HealthSensorConsole;
class TMBREL;

namespace platform {
class DesktopSocialSharing;
class Stage;
}

// Starts the whole application on a stage, on whichever runtime is current: the application's skins
// before the application object exists, the measurement console's class and skin (the measure screen
// creates the console by the name the configuration gives), then the main class with the five screens
// as the tabs' root views. The caller installs the platform services and the cameras first and keeps them for the run;
// the launcher ends the run, screens included, when it goes, so it must go before them. It refuses, with a
// PlatformError naming them, to start without every service some path of the run reaches: the native alert,
// the rate dialog, analytics, the life cycle, the browser, the display orientation and the file dialogs.
// Unless the caller has installed a sharing service, the launcher installs the desktop's, through the browser.
class ApplicationLauncher {
public:
    ApplicationLauncher(platform::Stage& stage, DeploymentSettings settings);
    ~ApplicationLauncher();
    ApplicationLauncher(const ApplicationLauncher&) = delete;
    ApplicationLauncher& operator=(const ApplicationLauncher&) = delete;

    void start();

    TMBREL& application() const { return *_application; }
    // Whether the start-up chain has ended: the tab container is on screen and the splash gone.
    bool tabsShown() const;
    // The measure screen's console once it exists, else null.
    std::shared_ptr<HealthSensorConsole> measureConsole() const;

private:
    // Made before the application and gone after it.
    std::unique_ptr<platform::DesktopSocialSharing> _desktopSharing;
    std::unique_ptr<TMBREL> _application;
};
