#pragma once

#include "navigators/IMeasureView.hpp"
#include "platform/views/View.hpp"

#include <memory>

class HealthSensorConsole;
class IPulseSensor;
class RatePrompt;

namespace platform {
class Event;
}

// The root view of the Measure tab, made once and kept for the whole run. It creates the console of
// the sensor configuration, builds the camera engine once the console has loaded, attaches and runs
// it, and hands the user's beep and smart-measure settings on at every activation. At the end of a
// measure it logs the analytics events, counts the rate prompt and routes the result: a valid one to
// the Check-up tab through the global model, any other to the failed-measure page, whose back key it
// handles. Leaving the tab resets the console: all of it while a measure runs or after a failure,
// only its messages after a valid measure. A valid result is routed even when the tab is left before
// the console has shown its end, without taking the user away from the tab they chose. A tracing
// address that is refused leaves tracing off; the measure goes on.
class MeasureView : public platform::View, public IMeasureView {
public:
    static inline const std::string TITLE = "measureView";

    MeasureView();
    ~MeasureView() override;

    void initView() override;
    void removeNonValidBackButtonEventListener() override;

    const std::shared_ptr<HealthSensorConsole>& sensorConsole() const { return _sensorConsole; }
    const std::shared_ptr<IPulseSensor>& sensor() const { return _sensor; }

protected:
    void createChildren() override;

private:
    void onViewCreationComplete();
    void onViewActivate();
    void onViewDeactivate();
    void onActivate(const platform::Event& event);
    void onDeactivate(const platform::Event& event);
    void sensorConsoleLoadCompleted(const platform::Event& event);
    void showSensorConsole();
    void setUpTracing();
    void onMeasureResultReady(const platform::Event& event);
    void checkSensorConsoleResultsStatus(const platform::Event& event);
    void logEndOfMeasure(bool valid);
    // Counts the valid measure for the rate prompt and hands its value to the Check-up tab, which is
    // selected only when showCheckUpTab is set.
    void showValidResultsPage(bool showCheckUpTab);
    void showNonValidResultsPage();
    void onNonValidBackButtonKeyUp(const platform::Event& event);
    void applyUserSettings();
    void listenToEndOfMeasure(bool listen);

    std::shared_ptr<platform::UIComponent> _consoleContainer;
    std::shared_ptr<HealthSensorConsole> _sensorConsole;
    std::shared_ptr<IPulseSensor> _sensor;
    std::unique_ptr<RatePrompt> _ratePrompt;
    bool _listeningToEndOfMeasure = false;
    bool _nonValidPageOpen = false;
    // The engine has given a result of the console's measure that this screen has not routed yet.
    bool _resultNotRouted = false;
};
