/*
 * Drives the application from launch to the tab container as a chain of one-shot listeners: each
 * step registers for the event that ends the next piece of work, starts that work and returns, and
 * the handler first unregisters itself. The chain forks at the database, into a new one or an
 * existing one that may need its version or revision brought up to date, and joins again in
 * loadUser(). The global, settings and user models carry the state from step to step, so start()
 * must come first: it fetches the pointers that the later handlers use unchecked. Alerts, back key
 * and analytics run beside the chain.
 */
#include "TMBREL.hpp"

#include "database/Database.hpp"
#include "enum/ApplicationTabbedViewIndexEnum.hpp"
#include "events/ApplicationDataEvent.hpp"
#include "events/ApplicationEvent.hpp"
#include "extensions/FullCameraExtension.hpp"
#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppEnvEnum.hpp"
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/gui/messagequeuebox/MessageTypesEnum.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "framework/measurementconditions/MeasurementConditions.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/gui/mobiles/event/ConsoleEvent.hpp"
#include "managers/DbRevision/DbRevisionManager.hpp"
#include "managers/DbRevision/events/DbRevisionEvent.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/persitent/SettingsModel.hpp"
#include "models/persitent/UserModel.hpp"
#include "navigators/IMeasureView.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/LifeCycle.hpp"
#include "platform/services/NativeAlert.hpp"
#include "platform/services/NativeAlertEvent.hpp"
#include "platform/services/RateDialog.hpp"
#include "platform/views/TabbedViewNavigator.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "platform/views/ViewNavigatorApplication.hpp"
#include "navigators/SplashScreenView.hpp"

using Bus = ApplicationEventDispatcher;
using platform::LifeCycle;
using platform::NativeAlert;
using platform::NativeAlertEvent;

namespace {

// Maps a message type to the alert's title. An unknown type gives an empty title rather than an
// error, so the alert still appears with its body.
std::string alertTitleOf(uint32_t messageType) {
    switch (messageType) {
        case MessageTypesEnum::ERROR: return MessagePopUp::errorMessageTitle();
        case MessageTypesEnum::WARNING: return MessagePopUp::warningMessageTitle();
        case MessageTypesEnum::NO_RESULT: return "no result";
        case MessageTypesEnum::NOTICE: return MessagePopUp::noticeMessageTitle();
        case MessageTypesEnum::SUCCESS: return "success";
        default: return "";
    }
}

}  // namespace

// Only prepares: the splash image, the first view and the creatable classes. No listener is
// registered and no model is touched before start(), which is why the destructor has to cope with
// an object that was never started.
TMBREL::TMBREL(platform::Stage& stage, TabbedView::RootViews rootViews, DeploymentSettings settings)
    : _stage(stage),
      _rootViews(std::move(rootViews)),
      _settings(std::move(settings)),
      _application(std::make_shared<platform::ViewNavigatorApplication>()) {
    _application->setSplashScreen(SplashScreenView::splashImage(), SPLASH_SCREEN_MINIMUM_DISPLAY_TIME_MS,
                                  platform::Image::ScaleMode::Zoom);
    _application->setFirstView([] { return std::make_shared<SplashScreenView>(); });
    // The configuration creates the measurement conditions, and the measure screen the engine, from
    // their class names.
    MeasurementConditions::registerCreatableClass();
    VeltrinMeasurementConditions::registerCreatableClass();
    Veltrin::registerCreatableClass();
}

// May run at any point of the chain, so it removes the listeners of every step, whether or not
// that step was reached. They hold a plain pointer to this object, and one left behind would be
// called after its end.
TMBREL::~TMBREL() {
    // The application leaves the display root with its object, while the runtime still runs.
    if (auto* root = _application->parent()) root->removeChild(*_application);
    _stage.removeEventListener(SensorAppConfig::SETUP_COMPLETED_EVENT.type(), this, &TMBREL::setUp);
    Bus::removeEventListener(MessagePopUpEvent::DISPLAY, this, &TMBREL::onMessagePopUpDisplay);
    Bus::removeEventListener(ConsoleEvent::FAIL_HELP_CALL, this, &TMBREL::onFailCallHelp);
    Bus::removeEventListener(ConsoleEvent::FAIL_RETRY_CALL, this, &TMBREL::onFailCallRetry);
    stopListeningToDatabase();
    // Null when start() never ran. The empty handler replaces the one given in
    // ApplicationCreationCompleteHandler().
    if (_userModel) _userModel->setMeasureSavedHandler({});
    Bus::removeEventListener(ApplicationDataEvent::SETTINGSMODEL_LOADED, this, &TMBREL::onNewDBSettingsModelLoaded);
    Bus::removeEventListener(ApplicationDataEvent::SETTINGSMODEL_LOADED, this, &TMBREL::onSettingsModelLoaded);
    Bus::removeEventListener(ApplicationDataEvent::VERSION_UPDATED, this, &TMBREL::onVersionUpdated);
    Bus::removeEventListener(ApplicationDataEvent::USERMODEL_LOADED, this, &TMBREL::onUserModelLoaded);
    // The alert and life cycle services may already be gone at this point, so each is asked for
    // only when it still exists.
    if (NativeAlert::hasCurrent())
        NativeAlert::current().removeEventListener(NativeAlertEvent::CLOSE, this, &TMBREL::onCloseDialog);
    if (LifeCycle::hasCurrent()) {
        auto& lifeCycle = LifeCycle::current();
        lifeCycle.removeEventListener(LifeCycle::EXITING, this, &TMBREL::applicationExitHandler);
        lifeCycle.removeEventListener(LifeCycle::DEACTIVATE, this, &TMBREL::onDeactivate);
        lifeCycle.removeEventListener(LifeCycle::ACTIVATE, this, &TMBREL::onActivate);
        lifeCycle.removeEventListener(LifeCycle::BACK_KEY_UP, this, &TMBREL::backKeyUpHandler);
    }
}

// The order matters: the second handler starts the chain, whose steps use the model pointers and
// life cycle listeners that the first one sets up.
void TMBREL::start() {
    _application->start(_stage);
    ApplicationCreationCompleteHandler();
    ApplicationAddedToStageHandler();
}

// The three models are singletons fetched here and not owned; the pointers stay null until this
// has run.
void TMBREL::ApplicationCreationCompleteHandler() {
    _applicationGlobalModel = &ApplicationGlobalModel::getInstance();
    _settingsModel = &SettingsModel::getInstance();
    _userModel = &UserModel::getInstance();
    // Before any screen can save: the flag holds from the moment the insert is stored, whichever
    // screen still waits for it.
    _userModel->setMeasureSavedHandler([] { ApplicationGlobalModel::getInstance().setIsLastMeasureSaved(true); });
    auto& lifeCycle = LifeCycle::current();
    lifeCycle.addEventListener(LifeCycle::EXITING, this, &TMBREL::applicationExitHandler);
    lifeCycle.addEventListener(LifeCycle::DEACTIVATE, this, &TMBREL::onDeactivate);
    lifeCycle.addEventListener(LifeCycle::ACTIVATE, this, &TMBREL::onActivate);
    lifeCycle.addEventListener(LifeCycle::BACK_KEY_UP, this, &TMBREL::backKeyUpHandler);
    AppConfig::SetApplicationEnv(AppEnvEnum::PRODUCTION);
    lifeCycle.setKeepAwake(true);
}

// Starts the configuration set-up. The chain goes on in setUp() when the stage reports it
// complete.
void TMBREL::ApplicationAddedToStageHandler() {
    // First of all, so that every error of the chain reaches the user as an alert.
    Bus::addEventListener(MessagePopUpEvent::DISPLAY, this, &TMBREL::onMessagePopUpDisplay);
    _currentPopUpId = 0;
    SensorAppConfig::setUp(&_stage, CONFIGURATION_NAME, APPLICATION_VERSION, true);
    const auto& completed = SensorAppConfig::SETUP_COMPLETED_EVENT.type();
    if (!_stage.hasEventListener(completed)) _stage.addEventListener(completed, this, &TMBREL::setUp);
}

// Runs once, as it unregisters itself first. The navigator, the store identifier and the sharing
// manager are put in place before the database opens, because everything after createDatabase()
// may already lead to screens that use them.
void TMBREL::setUp(const platform::Event&) {
    _stage.removeEventListener(SensorAppConfig::SETUP_COMPLETED_EVENT.type(), this, &TMBREL::setUp);
    _applicationGlobalModel->setMainApplicationViewNavigator(_application->navigator());
    FullCameraExtension::initExtension();
    platform::RateDialog::current().setStoreId(_settings.storeId);
    _applicationGlobalModel->createViralManager(_settings.facebookAppId, _settings.sharePictureServer);
    startAnalyticsSession();
    Bus::addEventListener(ConsoleEvent::FAIL_HELP_CALL, this, &TMBREL::onFailCallHelp);
    Bus::addEventListener(ConsoleEvent::FAIL_RETRY_CALL, this, &TMBREL::onFailCallRetry);
    // Before the database is touched, whenever the database announces itself.
    Bus::addEventListener(ApplicationDataEvent::DB_CREATED, this, &TMBREL::onDatabaseCreated);
    Bus::addEventListener(ApplicationDataEvent::DB_INITIALIZED, this, &TMBREL::onDatabaseInitialized);
    // The global model takes ownership of the database; this class reaches it only through the
    // model afterwards.
    _applicationGlobalModel->setDatabase(std::make_unique<Database>());
    _applicationGlobalModel->database()->createDatabase();
}

// The two events are alternatives, created or already there. Whichever arrives first ends the wait
// for both, so that the chain cannot fork twice.
void TMBREL::stopListeningToDatabase() {
    Bus::removeEventListener(ApplicationDataEvent::DB_CREATED, this, &TMBREL::onDatabaseCreated);
    Bus::removeEventListener(ApplicationDataEvent::DB_INITIALIZED, this, &TMBREL::onDatabaseInitialized);
}

// A newly created database skips the version and revision checks: its settings row is loaded and
// the user follows directly.
void TMBREL::onDatabaseCreated(const platform::Event&) {
    stopListeningToDatabase();
    Bus::addEventListener(ApplicationDataEvent::SETTINGSMODEL_LOADED, this, &TMBREL::onNewDBSettingsModelLoaded);
    _settingsModel->load();
}

// Serves two paths, a new database and one whose revisions have just been applied. Neither needs
// its revision compared again.
void TMBREL::onNewDBSettingsModelLoaded(const platform::Event&) {
    Bus::removeEventListener(ApplicationDataEvent::SETTINGSMODEL_LOADED, this, &TMBREL::onNewDBSettingsModelLoaded);
    loadUser();
}

// An existing database takes the longer path: the same load, but with a handler that compares the
// stored version and revision.
void TMBREL::onDatabaseInitialized(const platform::Event&) {
    stopListeningToDatabase();
    Bus::addEventListener(ApplicationDataEvent::SETTINGSMODEL_LOADED, this, &TMBREL::onSettingsModelLoaded);
    _settingsModel->load();
}

// Chooses the path from the stored row. With DB_REVISION_NUMBER at 1, a row at revision 2 goes
// straight to the revision manager, its version untouched. A row at revision 1 with version
// "v1.4.0" has its version updated first and continues in onVersionUpdated(). A row that matches
// in both loads the user at once.
void TMBREL::onSettingsModelLoaded(const platform::Event&) {
    Bus::removeEventListener(ApplicationDataEvent::SETTINGSMODEL_LOADED, this, &TMBREL::onSettingsModelLoaded);
    const SettingsVO& row = *_settingsModel->settingsVO();
    // A file of a later revision is refused before anything is written into it.
    if (row.dbRevision > DB_REVISION_NUMBER) {
        applyRevisionsOrLoadUser(row.dbRevision);
        return;
    }
    if (row.version != APPLICATION_VERSION) {
        Bus::addEventListener(ApplicationDataEvent::VERSION_UPDATED, this, &TMBREL::onVersionUpdated);
        _settingsModel->updateVersion(APPLICATION_VERSION);
        return;
    }
    applyRevisionsOrLoadUser(row.dbRevision);
}

// Rejoins the path that a row with the current version takes directly, reading the revision from
// the model's row again.
void TMBREL::onVersionUpdated(const platform::Event&) {
    Bus::removeEventListener(ApplicationDataEvent::VERSION_UPDATED, this, &TMBREL::onVersionUpdated);
    applyRevisionsOrLoadUser(_settingsModel->settingsVO()->dbRevision);
}

// Equal revisions need no work. With DB_REVISION_NUMBER at 1, a stored 0 asks the manager for the
// revisions between 0 and 1, and the chain waits for ALL_REVISIONS_DONE.
void TMBREL::applyRevisionsOrLoadUser(int storedRevision) {
    if (storedRevision == DB_REVISION_NUMBER) {
        loadUser();
        return;
    }
    _dbRevisionManager = std::make_unique<DbRevisionManager>();
    // Registered before the work starts, so that the event is caught even if it is sent during the
    // call below.
    _dbRevisionManager->addEventListener(DbRevisionEvent::ALL_REVISIONS_DONE, this, &TMBREL::onAllRevisionsDone);
    _dbRevisionManager->applyRevisionsBetween(storedRevision, DB_REVISION_NUMBER);
}

// Moving the manager into the posted task empties _dbRevisionManager at once, while the object
// itself lives until the task is released.
void TMBREL::onAllRevisionsDone(const platform::Event&) {
    // The manager is the sender of this event: it is dropped once its dispatch is over.
    platform::Runtime::current().post([manager = std::shared_ptr<DbRevisionManager>(std::move(_dbRevisionManager))] {});
    // The row in memory was read before the revisions ran, so it is loaded again. The handler
    // chosen goes on to the user without comparing revisions, so this step cannot loop back into
    // the revision manager.
    Bus::addEventListener(ApplicationDataEvent::SETTINGSMODEL_LOADED, this, &TMBREL::onNewDBSettingsModelLoaded);
    _settingsModel->reLoad();
}

// The meeting point of all paths. The settings row must be loaded by now, as it names the profile
// to load.
void TMBREL::loadUser() {
    Bus::addEventListener(ApplicationDataEvent::USERMODEL_LOADED, this, &TMBREL::onUserModelLoaded);
    _userModel->Load(_settingsModel->settingsVO()->currentUserProfileId);
}

// Last step of the chain. The factory carries its own copy of the root views, so it does not
// depend on this object when it is called.
void TMBREL::onUserModelLoaded(const platform::Event&) {
    Bus::removeEventListener(ApplicationDataEvent::USERMODEL_LOADED, this, &TMBREL::onUserModelLoaded);
    _application->navigator()->pushView([rootViews = _rootViews] { return std::make_shared<TabbedView>(rootViews); });
}

// Each message gets an id of its own, kept in _openPopUpIds until its alert closes. The count and
// the set change together: two messages in a row take 100000 and 100001 and leave the count at 2.
// An event without a message still shows an alert, with empty title and body.
void TMBREL::onMessagePopUpDisplay(const MessagePopUpEvent& event) {
    const auto& message = event.message();
    ++_currentPopUpId;
    const int id = _nextPopUpId++;
    _openPopUpIds.insert(id);
    auto& alert = NativeAlert::current();
    alert.show(id, message ? alertTitleOf(message->type()) : "", message ? message->body() : "",
               MessagePopUp::closeBtnLabel());
    alert.addEventListener(NativeAlertEvent::CLOSE, this, &TMBREL::onCloseDialog);
}

// Erasing the id both recognises the alert and forgets it, so a second close of the same id
// changes nothing. With 100000 and 100001 open, closing the first brings the count to 1 and the
// listener stays; closing the second brings it to 0, which removes the listener and sends CLOSE on
// the bus. MessagePopUp::close() runs for each of them.
void TMBREL::onCloseDialog(const NativeAlertEvent& event) {
    // Other screens show alerts of their own through the same dialog: only ours are counted.
    if (_openPopUpIds.erase(event.dialogId()) == 0) return;
    --_currentPopUpId;
    if (_currentPopUpId == 0) {
        NativeAlert::current().removeEventListener(NativeAlertEvent::CLOSE, this, &TMBREL::onCloseDialog);
        Bus::dispatchEvent(MessagePopUpEvent(MessagePopUpEvent::CLOSE));
    }
    MessagePopUp::close();
}

// Shared by both buttons of the failed-measure page. The page is popped first, then the measure
// view, if there is one, drops its back button listener.
void TMBREL::leaveFailedMeasurePage() {
    _application->navigator()->popView();
    if (const auto& measureView = _applicationGlobalModel->measureView())
        measureView->removeNonValidBackButtonEventListener();
}

void TMBREL::onFailCallHelp(const platform::Event&) {
    leaveFailedMeasurePage();
    if (const auto& tabs = _applicationGlobalModel->mainTabbedViewNavigator())
        tabs->setSelectedIndex(ApplicationTabbedViewIndexEnum::HELP);
}

// Unlike the help path, this one also resets the measure view, before its tab is selected, and
// lets the next back key quit the application.
void TMBREL::onFailCallRetry(const platform::Event&) {
    leaveFailedMeasurePage();
    if (const auto& measureView = _applicationGlobalModel->measureView()) measureView->initView();
    if (const auto& tabs = _applicationGlobalModel->mainTabbedViewNavigator())
        tabs->setSelectedIndex(ApplicationTabbedViewIndexEnum::MEASURE);
    _applicationGlobalModel->setQuitOnBackButton(true);
}

// One key press has one effect: either the application quits, or the bus is told and a screen may
// react. The return keeps a quitting press off the bus.
void TMBREL::backKeyUpHandler(const platform::Event&) {
    if (_applicationGlobalModel->quitOnBackButton()) {
        LifeCycle::current().raiseExiting();
        LifeCycle::current().exit();
        return;
    }
    Bus::dispatchEvent(ApplicationEvent(ApplicationEvent::BACKBUTTON_KEY_UP));
}

// Leaving may bring both a deactivation and an exit, in either order. The session flag makes the
// second call do nothing.
void TMBREL::applicationExitHandler(const platform::Event&) { endAnalyticsSession(); }

void TMBREL::onDeactivate(const platform::Event&) { endAnalyticsSession(); }

void TMBREL::onActivate(const platform::Event&) { startAnalyticsSession(); }

// One session at most: the platform may report an activation at launch, after the set-up's start.
void TMBREL::startAnalyticsSession() {
    // Without a key the flag stays false, so endAnalyticsSession() does not end a session that was
    // never started.
    if (_analyticsSessionOpen || _settings.analyticsApiKey.empty()) return;
    platform::Analytics::current().startSession(_settings.analyticsApiKey);
    _analyticsSessionOpen = true;
}

// Clearing the flag is what lets the next activation open a new session.
void TMBREL::endAnalyticsSession() {
    if (!_analyticsSessionOpen) return;
    platform::Analytics::current().endSession();
    _analyticsSessionOpen = false;
}
