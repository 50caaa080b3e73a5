#pragma once

#include "DeploymentSettings.hpp"
#include "platform/runtime/Runtime.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

class ApplicationGlobalModel;
class DbRevisionManager;
class IMainViewNavigator;
class MessagePopUpEvent;
class SettingsModel;
class UserModel;

namespace platform {
class Event;
class NativeAlertEvent;
class Stage;
}  // namespace platform

// The application object. It runs the start-up chain: the configuration set-up, the database opened
// or created (with its revisions), the settings row and the current user loaded, and the tab
// container shown above the splash view, no sooner than 2000 ms after the start. Every step waits
// for an event of the step before; a failing step shows its error and the splash stays.
//
// For the whole run it also shows every message pop-up of the system as a native alert, routes the
// hardware back key (quit when the global model allows it, else "BackButtonKeyUp" on the bus), handles
// the help and retry buttons of the failed-measure page, and keeps one analytics session open while
// the application is in the foreground.
//
// It needs the platform's native alert, rate dialog, analytics and life cycle installed; the social
// sharing service is optional.
class TMBREL {
public:
    static inline const std::string APPLICATION_VERSION = "v1.4.1";
    static constexpr int DB_REVISION_NUMBER = 1;
    static inline const std::string CONFIGURATION_NAME = "Tembrel_config";
    static constexpr uint32_t SPLASH_SCREEN_MINIMUM_DISPLAY_TIME_MS = 2000;
    // The message alerts take their ids from here on, clear of the fixed ids of other alerts.
    static constexpr int FIRST_POP_UP_ID = 100000;

    // mainViewNavigator: the view framework's main view stack, the splash view already at its bottom.
    TMBREL(platform::Stage& stage, std::shared_ptr<IMainViewNavigator> mainViewNavigator, DeploymentSettings settings);
    ~TMBREL();
    TMBREL(const TMBREL&) = delete;
    TMBREL& operator=(const TMBREL&) = delete;

    // The application is created, then on the display root: the chain starts.
    void start();

    // The number of message alerts open now.
    int currentPopUpId() const { return _currentPopUpId; }

private:
    void ApplicationCreationCompleteHandler();
    void ApplicationAddedToStageHandler();
    void setUp(const platform::Event& event);
    void onDatabaseCreated(const platform::Event& event);
    void onDatabaseInitialized(const platform::Event& event);
    void onNewDBSettingsModelLoaded(const platform::Event& event);
    void onSettingsModelLoaded(const platform::Event& event);
    void onVersionUpdated(const platform::Event& event);
    void onAllRevisionsDone(const platform::Event& event);
    void onUserModelLoaded(const platform::Event& event);
    void onMessagePopUpDisplay(const MessagePopUpEvent& event);
    void onCloseDialog(const platform::NativeAlertEvent& event);
    void onFailCallHelp(const platform::Event& event);
    void onFailCallRetry(const platform::Event& event);
    void backKeyUpHandler(const platform::Event& event);
    void applicationExitHandler(const platform::Event& event);
    void onDeactivate(const platform::Event& event);
    void onActivate(const platform::Event& event);

    void stopListeningToDatabase();
    void applyRevisionsOrLoadUser(int storedRevision);
    void loadUser();
    void showTabs();
    void leaveFailedMeasurePage();
    void startAnalyticsSession();
    void endAnalyticsSession();

    platform::Stage& _stage;
    std::shared_ptr<IMainViewNavigator> _mainViewNavigator;
    const DeploymentSettings _settings;
    const uint32_t _startedAtMs;

    int _currentPopUpId = 0;
    std::set<int> _openPopUpIds;
    int _nextPopUpId = FIRST_POP_UP_ID;
    bool _analyticsSessionOpen = false;
    std::optional<platform::TaskId> _pendingTabs;

    ApplicationGlobalModel* _applicationGlobalModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    UserModel* _userModel = nullptr;
    std::unique_ptr<DbRevisionManager> _dbRevisionManager;
};
