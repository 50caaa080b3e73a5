/*
 * Runs a pulse measure from start to result: it creates the sensor console, waits for it to load,
 * then creates the engine, attaches it and starts the console. The end of a measure arrives as a
 * console event and is routed by the engine's status, either to the Check-up tab or to the
 * failed-measure page. Leaving the tab, or sending the application to the background, goes through
 * one method that saves a pending valid result and resets the console. _resultNotRouted links the
 * two paths: it marks a result that the engine has delivered but the console has not yet
 * announced.
 */
#include "views/MeasureView.hpp"

#include "enum/ApplicationTabbedViewIndexEnum.hpp"
#include "enum/FlurryAnalyticsLogEventEnum.hpp"
#include "events/ApplicationEvent.hpp"
#include "extensions/FullCameraExtension.hpp"
#include "framework/appconfig/AppConfig.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsole.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleEvents.hpp"
#include "framework/gui/healthsensorconsole/HealthSensorConsoleStatesEnum.hpp"
#include "framework/gui/miscalleneous/beatingheart/BeatingHeart.hpp"
#include "framework/healthsensors/pulsesensor/IPulseSensor.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseSensorArguments.hpp"
#include "framework/healthsensors/sensorconfig/ClassRegistry.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/VeltrinError.hpp"
#include "healthsensors/veltrin/engine/VeltrinEvents.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "healthsensors/veltrin/engine/tracing/VeltrinTracing.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "helpers/RatePrompt.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/LifeCycle.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/views/TabbedViewNavigator.hpp"
#include "platform/views/ViewEvents.hpp"
#include "platform/views/ViewNavigator.hpp"
#include "sensor/NativeMobileCameraSensor.hpp"
#include "views/NonValidResultData.hpp"
#include "views/NonValidResultView.hpp"

namespace {

using Bus = ApplicationEventDispatcher;
constexpr double END_OF_MEASURE_FRAME_RATE = 24;

// Events are dropped silently where no analytics service is present.
void logEvent(const std::string& name) {
    if (platform::Analytics::hasCurrent()) platform::Analytics::current().logEvent(name);
}

}  // namespace

MeasureView::MeasureView() {
    setTitle(TITLE);
    setActionBarVisible(false);
    // The view is kept when the user changes tabs, so the console and the engine are created once
    // and reset rather than rebuilt.
    setDestructionPolicy(DestructionPolicy::Never);
    addEventListener(platform::ViewEvents::CREATION_COMPLETE,
                     [this](const platform::Event&) { onViewCreationComplete(); });
    addEventListener(platform::ViewEvents::VIEW_ACTIVATE, [this](const platform::Event&) { onViewActivate(); });
    addEventListener(platform::ViewEvents::VIEW_DEACTIVATE, [this](const platform::Event&) { onViewDeactivate(); });
    // These events concern the whole application, so they arrive whichever tab is shown; the
    // handlers check for that themselves.
    if (platform::LifeCycle::hasCurrent()) {
        platform::LifeCycle::current().addEventListener(platform::LifeCycle::ACTIVATE, this, &MeasureView::onActivate);
        platform::LifeCycle::current().addEventListener(platform::LifeCycle::DEACTIVATE, this,
                                                        &MeasureView::onDeactivate);
    }
}

MeasureView::~MeasureView() {
    // The life cycle's and the bus's listeners end with the screen; the console and the engine, which
    // the display tree may destroy after this part of the screen, are left first.
    listenToEndOfMeasure(false);
    // The cast gives null when no engine was made or when it is of another class, and then there
    // is no listener to remove.
    if (const auto engine = std::dynamic_pointer_cast<Veltrin>(_sensor))
        engine->removeEventListener(VeltrinEvents::MEASURE_RESULT_READY_EVENT.type(), this,
                                    &MeasureView::onMeasureResultReady);
    if (_sensorConsole)
        _sensorConsole->removeEventListener(HealthSensorConsoleEvents::CONSOLE_LOADING_COMPLETED_EVENT.type(), this,
                                            &MeasureView::sensorConsoleLoadCompleted);
}

void MeasureView::createChildren() {
    View::createChildren();
    _consoleContainer = addElement(std::make_shared<platform::UIComponent>());
    _consoleContainer->setPercentWidth(100);
    _consoleContainer->setPercentHeight(100);
}

// Prepares the console for a new measure. It does nothing until both the console and the engine
// exist.
void MeasureView::initView() {
    if (_sensorConsole && _sensor) _sensorConsole->resetConsole(true, true, true);
}

// Ends the failed-measure page's hold on the back key. Clearing the flag matters as much as
// removing the listener: while it is set, each activation keeps quit-on-back off.
void MeasureView::removeNonValidBackButtonEventListener() {
    _nonValidPageOpen = false;
    if (Bus::hasEventListener(ApplicationEvent::BACKBUTTON_KEY_UP))
        Bus::removeEventListener(ApplicationEvent::BACKBUTTON_KEY_UP, this, &MeasureView::onNonValidBackButtonKeyUp);
}

void MeasureView::onViewCreationComplete() {
    _ratePrompt = std::make_unique<RatePrompt>(AppConfig::appTranslationsXml().child("rateBox"));
    // The console's class comes from configuration and is created by name, so the result can be
    // null; the rest of the set-up then stops below.
    _sensorConsole = ClassRegistry::create<HealthSensorConsole, HealthSensorConsole::FilePaths>(
        SensorAppConfig::sensorConsoleClassName(),
        {SensorAppConfig::sensorConsoleSkinFilePath(), SensorAppConfig::sensorConsoleTranslationsFilePath(),
         SensorAppConfig::sensorConsoleSettingsFilePath()});
    // shared_from_this needs an existing shared owner, which is why this cannot be done in the
    // constructor. The view is registered even if no console could be made.
    ApplicationGlobalModel::getInstance().setMeasureView(
        std::dynamic_pointer_cast<MeasureView>(shared_from_this()));
    if (!_sensorConsole) return;
    _sensorConsole->addEventListener(HealthSensorConsoleEvents::CONSOLE_LOADING_COMPLETED_EVENT.type(), this,
                                     &MeasureView::sensorConsoleLoadCompleted);
}

void MeasureView::sensorConsoleLoadCompleted(const platform::Event&) {
    // The set-up must run once, so the listener goes first: a second run would create another
    // engine for the same console.
    _sensorConsole->removeEventListener(HealthSensorConsoleEvents::CONSOLE_LOADING_COMPLETED_EVENT.type(), this,
                                        &MeasureView::sensorConsoleLoadCompleted);
    // Tracing, camera and engine are set up for this class name only. With any other name _sensor
    // stays null.
    if (SensorAppConfig::sensorClassName() == Veltrin::QUALIFIED_CLASS_NAME) {
        if (SensorAppConfig::isSensorMeasureTracingEnabled()) setUpTracing();
        std::shared_ptr<ICameraSensor> camera;
        // The native camera is chosen only if both the extension and the flash are supported. A
        // device that has the extension but no flash gets MobileCameraSensor.
        if (FullCameraExtension::isSupported() && FullCameraExtension::isFlashSupported())
            camera = std::make_shared<NativeMobileCameraSensor>();
        else
            camera = std::make_shared<MobileCameraSensor>();
        _sensor = ClassRegistry::create<IPulseSensor, PulseSensorArguments>(
            SensorAppConfig::sensorClassName(),
            {camera, &platform::Runtime::current().stage(), SensorAppConfig::applicationSensorMode(),
             SensorAppConfig::sensorMeasurementConditions()});
    }
    // Registered before the console runs, so that the first measure's result is not missed.
    if (const auto engine = std::dynamic_pointer_cast<Veltrin>(_sensor))
        engine->addEventListener(VeltrinEvents::MEASURE_RESULT_READY_EVENT.type(), this,
                                 &MeasureView::onMeasureResultReady);
    // Without an engine the console refuses the attachment with its own error.
    _sensorConsole->attachHealthSensor(_sensor);
    _sensorConsole->setName("sensorConsole");
    showSensorConsole();
    _sensorConsole->run();
    // Comes last, as it needs the engine and the console's heart. An activation before loading had
    // finished could not pass the settings on.
    applyUserSettings();
}

// Only a VeltrinError is handled here; any other exception goes on to the caller.
void MeasureView::setUpTracing() {
    try {
        VeltrinTracing::setUp(SensorAppConfig::sensorTracingHttpServiceUrl());
    } catch (const VeltrinError& refusal) {
        // Shown when it was made; tracing stays off and the user measures all the same.
        platform::Trace::error(std::string("MeasureView: measures are not traced: ") + refusal.what());
    }
}

void MeasureView::showSensorConsole() {
    listenToEndOfMeasure(true);
    const double factor = ApplicationGlobalModel::getInstance().specialDpiFactor();
    _sensorConsole->setScaleX(factor);
    _sensorConsole->setScaleY(factor);
    // Centres the console horizontally. In a container 480 wide, a console 400 wide is placed at
    // 240 - 200 = 40. It relies on the container having been laid out.
    _sensorConsole->setX(_consoleContainer->layoutWidth() / 2 - _sensorConsole->width() / 2);
    _sensorConsole->setY(0);
    _consoleContainer->addChild(_sensorConsole);
}

// Runs again at each activation, so settings changed on another tab take effect on return. The
// beep goes to the console's heart and the smart mode to the engine; a part that does not exist is
// skipped.
void MeasureView::applyUserSettings() {
    const auto& settings = UserModel::getInstance().userSettingsVO();
    if (!settings) return;
    if (const auto console = std::dynamic_pointer_cast<VeltrinMobileConsole>(_sensorConsole))
        if (const auto& heart = console->beatingHeart()) heart->setBeepWithPulse(settings->beepWithPulse);
    if (_sensor) _sensor->setSmartMeasureMode(settings->smartMeasureMode);
}

// Can be called any number of times: the flag keeps one registration at most. Before the console
// exists the call does nothing and leaves the flag alone, so showSensorConsole can still register
// later.
void MeasureView::listenToEndOfMeasure(bool listen) {
    if (!_sensorConsole || listen == _listeningToEndOfMeasure) return;
    _listeningToEndOfMeasure = listen;
    const auto& type = HealthSensorConsoleEvents::CONSOLE_END_OF_MEASURE_EVENT.type();
    if (listen)
        _sensorConsole->addEventListener(type, this, &MeasureView::checkSensorConsoleResultsStatus);
    else
        _sensorConsole->removeEventListener(type, this, &MeasureView::checkSensorConsoleResultsStatus);
}

void MeasureView::onViewActivate() {
    listenToEndOfMeasure(true);
    applyUserSettings();
    // Coming back from the background with the failed-measure page still open keeps the back key
    // for that page.
    ApplicationGlobalModel::getInstance().setQuitOnBackButton(!_nonValidPageOpen);
}

// The order is deliberate: a pending valid result is read from the engine before the console is
// reset, and the end-of-measure listener goes first so that the reset cannot route a result a
// second time.
void MeasureView::onViewDeactivate() {
    listenToEndOfMeasure(false);
    if (_sensor && _sensorConsole) {
        // A valid result whose end the console has not shown yet is the user's all the same: it goes
        // to the Check-up tab, while the user stays on the tab they chose.
        const bool validResultPending =
            _resultNotRouted && _sensor->measureStatus() == PulseMeasureStatusEnum::FINISHED_VALID;
        // Suppose the engine has finished with a valid status while the console is still in its
        // running state. The value is stored for the Check-up tab, and measureToStop does not
        // count that running state as a measure to stop, so the lighter reset follows.
        if (validResultPending) {
            logEndOfMeasure(true);
            showValidResultsPage(false);
        }
        // Any other result that was not shown yet goes with the reset.
        _resultNotRouted = false;
        const bool measureToStop = (_sensorConsole->state() == HealthSensorConsoleStatesEnum::CONSOLE_RUNNING_STATE &&
                                    !validResultPending) ||
                                   _sensor->state() == VeltrinStatesEnum::FAILURE_STATE ||
                                   _sensor->measureStatus() == PulseMeasureStatusEnum::FINISHED_NONVALID;
        // The full reset is for a measure cut short, an engine in failure or a failed result; in
        // other cases only the third argument is set.
        if (measureToStop)
            _sensorConsole->resetConsole(true, true, true);
        else
            _sensorConsole->resetConsole(false, false, true);
    }
    ApplicationGlobalModel::getInstance().setQuitOnBackButton(false);
}

// Returning to the foreground counts as an activation only when this tab is the one shown;
// otherwise the back key would be set for a view that the user does not see.
void MeasureView::onActivate(const platform::Event&) {
    if (isActive()) onViewActivate();
}

// Going to the background stops a running measure just as leaving the tab does.
void MeasureView::onDeactivate(const platform::Event&) {
    if (isActive()) onViewDeactivate();
}

void MeasureView::onMeasureResultReady(const platform::Event&) {
    // Only a result of the measure that the console runs: a replay it was reset out of ends unheard.
    _resultNotRouted =
        _sensorConsole && _sensorConsole->state() == HealthSensorConsoleStatesEnum::CONSOLE_RUNNING_STATE;
}

// Called when the console has announced the end. A missing engine counts as a failed measure.
void MeasureView::checkSensorConsoleResultsStatus(const platform::Event&) {
    const bool valid = _sensor && _sensor->measureStatus() == PulseMeasureStatusEnum::FINISHED_VALID;
    logEndOfMeasure(valid);
    if (valid)
        showValidResultsPage(true);
    else
        showNonValidResultsPage();
}

// Shared by the normal end and by leaving the tab early. Clearing the flag here keeps the same
// result from being logged again on deactivation. Each end logs one attempt plus either a success
// or a failure.
void MeasureView::logEndOfMeasure(bool valid) {
    _resultNotRouted = false;
    platform::Runtime::current().stage().setFrameRate(END_OF_MEASURE_FRAME_RATE);
    logEvent(FlurryAnalyticsLogEventEnum::MEASUREATTEMPTED);
    logEvent(valid ? FlurryAnalyticsLogEventEnum::MEASURESUCCEED : FlurryAnalyticsLogEventEnum::MEASUREFAILED);
}

// The argument is false when the user is already leaving for another tab: the result is stored,
// but their choice of tab stands.
void MeasureView::showValidResultsPage(bool showCheckUpTab) {
    _ratePrompt->successStep();
    auto& model = ApplicationGlobalModel::getInstance();
    model.setLastMeasureValue(_sensor->pulseMeasureResult().KVRmean());
    model.setIsLastMeasureSaved(false);
    // -1 means that no type has been chosen for this value; the History tab then decides by the
    // records it finds.
    model.setLastMeasureType(-1);
    // The tab is selected last, so the model already holds the new value when Check-up is shown.
    if (const auto& tabs = model.mainTabbedViewNavigator(); tabs && showCheckUpTab)
        tabs->setSelectedIndex(ApplicationTabbedViewIndexEnum::CHECKUP);
}

// The page goes on the main application's stack, above the tabs, and receives the engine and
// console of the failed measure.
void MeasureView::showNonValidResultsPage() {
    _ratePrompt->failureStep();
    auto& model = ApplicationGlobalModel::getInstance();
    if (const auto& stack = model.mainApplicationViewNavigator())
        stack->pushView([] { return std::make_shared<NonValidResultView>(); },
                        NonValidResultData{_sensor, _sensorConsole});
    model.setQuitOnBackButton(false);
    // Set together with the bus listener and cleared together with it, so the flag shows who owns
    // the back key.
    _nonValidPageOpen = true;
    Bus::addEventListener(ApplicationEvent::BACKBUTTON_KEY_UP, this, &MeasureView::onNonValidBackButtonKeyUp);
}

// Closes the failed-measure page: the back key is released first, then the page is popped and the
// console reset, so that the Measure tab comes back ready for another attempt.
void MeasureView::onNonValidBackButtonKeyUp(const platform::Event&) {
    removeNonValidBackButtonEventListener();
    auto& model = ApplicationGlobalModel::getInstance();
    if (const auto& stack = model.mainApplicationViewNavigator()) stack->popView();
    model.setQuitOnBackButton(true);
    initView();
    if (const auto& tabs = model.mainTabbedViewNavigator())
        tabs->setSelectedIndex(ApplicationTabbedViewIndexEnum::MEASURE);
}
