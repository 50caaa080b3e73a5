#pragma once

#include "framework/gui/healthsensorconsole/HealthSensorConsoleSettings.hpp"
#include "framework/gui/healthsensorconsole/IHealthSensorConsole.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <memory>
#include <optional>
#include <string>

class FileLoader;
class GraphScreen;
class MessageQueueBox;

// The sensor-independent base of a measurement console: a display container that checks the
// configured console version, loads the console's translations and then its settings (from the
// application package, or by URL for a program served by a web server), and hands over to the concrete console's setUp.
// It keeps the console states, the start button, the display reset between measures and the warnings list.
//
// Loading always completes on the loop after the constructor has returned, so setUp runs on the
// fully built concrete console. A failed step shows its error and leaves the console in INIT_STATE
// for good: nothing is sent. The skin symbols are built into the application, so no skin module is
// ever loaded whatever the context; the skin name is only checked.
class HealthSensorConsole : public platform::Sprite, public IHealthSensorConsole {
public:
    // What a console is created from by its configured class name (ClassRegistry).
    struct FilePaths {
        std::string skin;
        std::string translations;
        std::string settings;
    };

    ~HealthSensorConsole() override;

    // The base part checks the state (CONSOLE_LOADED_STATE) and that a sensor is given.
    void attachHealthSensor(const std::shared_ptr<IPulseSensor>& sensor) override;
    // The base part checks the state (SENSOR_ENGINE_ATTACHED_STATE).
    void run(bool flag = false) override;
    // Allowed in CONSOLE_RUNNING_STATE, CONSOLE_END_STATE and CONSOLE_READY_FOR_NEXT_RUN_STATE.
    void resetConsole(bool clearGraph = false, bool clearParameterBox = false, bool clearMessages = false) override;
    void enableStopButton(bool) override {}
    int state() const override { return _state; }
    std::shared_ptr<const WarningList> warningMessages() const override { return _warningMessages; }
    platform::XmlElement consoleTranslationsXml() const override;

    const HealthSensorConsoleSettings& consoleSettings() const { return _consoleSettings; }

protected:
    // consoleVersion: the concrete console's own version, compared with the configured one.
    HealthSensorConsole(const std::string& consoleVersion, const std::string& consoleSkinFileName,
                        const std::string& consoleTranslationsFileName, const std::string& consoleSettingsFileName);

    // Called once both documents are in. The base part reads the console position and checks the
    // translations; the concrete console builds its display and ends in CONSOLE_LOADED_STATE.
    virtual void setUp();
    void activateConsoleButtons();
    void inactivateConsoleButtons();
    // The release of the active start button. The base part checks the state, clears the whole
    // display, inactivates the buttons and moves to CONSOLE_RUNNING_STATE.
    virtual void startMeasure();
    // Whether the engine can start a measure now; a reset activates the start button only then.
    virtual bool canStartMeasure() const { return true; }
    // The message a reset puts in the main box in place of "startingAgainInstructions" while the
    // engine cannot start; none (an empty box) unless the concrete console says otherwise.
    virtual std::string startHeldBackInstructions() const { return ""; }

    platform::XmlElement consoleSettingsXml() const;
    // The warnings list of the measure in progress, which the concrete console fills.
    WarningList& currentWarnings() { return *_warningMessages; }

    std::string _SENSOR_CONSOLE_VERSION;
    int _state = -1;
    HealthSensorConsoleSettings _consoleSettings;
    std::shared_ptr<platform::DisplayObject> _console;
    std::shared_ptr<platform::DisplayObject> _startStopButtonActive;
    std::shared_ptr<platform::DisplayObject> _startStopButtonInactive;
    std::shared_ptr<GraphScreen> _graphScreen;
    std::shared_ptr<MessageQueueBox> _messageQueueBox;

private:
    void onTranslationsLoaded(const platform::Event& event);
    void onSettingsLoaded(const platform::Event& event);
    void onStartButtonReleased(const platform::Event& event);
    // Parses a loaded document; a text that is not XML is the console's INVALID_PARAMETER error.
    static platform::XmlDocument parseLoaded(const FileLoader& loader, const std::string& fileName);
    static bool loadsOverHttp();
    void resetDisplay(bool clearGraph, bool clearParameterBox, bool clearMessages);

    std::string _consoleSettingsFileName;
    std::string _consoleTranslationsFileName;
    std::unique_ptr<FileLoader> _consoleTranslationsFileLoader;
    std::unique_ptr<FileLoader> _consoleSettingFileLoader;
    std::optional<platform::XmlDocument> _consoleTranslationsXml;
    std::optional<platform::XmlDocument> _consoleSettingsXml;
    std::shared_ptr<WarningList> _warningMessages = std::make_shared<WarningList>();
    bool _startButtonListening = false;
};
