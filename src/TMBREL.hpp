#pragma once

#include "DeploymentSettings.hpp"
#include "navigators/TabbedView.hpp"
#include "platform/events/ListenerOwner.hpp"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

class ApplicationGlobalModel;
class DbRevisionManager;
class MessagePopUpEvent;
class SettingsModel;
class UserModel;

namespace platform {
class Event;
class NativeAlertEvent;
class Stage;
class ViewNavigatorApplication;
}  // namespace platform

// The application object. It runs the start-up chain: the configuration set-up, the database opened
// or created (with its revisions), the settings row and the current user loaded, and the tab
// container pushed above the splash view; the splash screen covers the start for 2000 ms at least. Every step waits
// for an event of the step before; a failing step shows its error and the splash stays.
//
// For the whole run it also shows every message pop-up of the system as a native alert, routes the
// hardware back key (quit when the global model allows it, else "BackButtonKeyUp" on the bus), handles
// the help and retry buttons of the failed-measure page, and keeps one analytics session open while
// the application is in the foreground.
//
// It needs the platform's native alert, rate dialog, analytics and life cycle installed; the social
// sharing service is optional.
class TMBREL : public platform::ListenerOwner {
public:
    static inline const std::string APPLICATION_VERSION = "v1.4.1";
    static constexpr int DB_REVISION_NUMBER = 1;
    static inline const std::string CONFIGURATION_NAME = "Tembrel_config";
    static constexpr uint32_t SPLASH_SCREEN_MINIMUM_DISPLAY_TIME_MS = 2000;
    // The message alerts take their ids from here on, clear of the fixed ids of other alerts.
    static constexpr int FIRST_POP_UP_ID = 100000;

    // rootViews: the root view of each tab of the tab container.
    TMBREL(platform::Stage& stage, TabbedView::RootViews rootViews, DeploymentSettings settings);
    ~TMBREL();
    TMBREL(const TMBREL&) = delete;
    TMBREL& operator=(const TMBREL&) = delete;

    // The application is created, then on the display root: the chain starts.
    void start();

    // The view-stack application with its main view stack.
    const std::shared_ptr<platform::ViewNavigatorApplication>& application() const { return _application; }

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
    void leaveFailedMeasurePage();
    void startAnalyticsSession();
    void endAnalyticsSession();

    platform::Stage& _stage;
    const TabbedView::RootViews _rootViews;
    const DeploymentSettings _settings;
    std::shared_ptr<platform::ViewNavigatorApplication> _application;

    int _currentPopUpId = 0;
    std::set<int> _openPopUpIds;
    int _nextPopUpId = FIRST_POP_UP_ID;
    bool _analyticsSessionOpen = false;

    ApplicationGlobalModel* _applicationGlobalModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    UserModel* _userModel = nullptr;
    std::unique_ptr<DbRevisionManager> _dbRevisionManager;
};
