#pragma once

#include "framework/gui/message/Message.hpp"
#include "platform/xml/XmlElement.hpp"

#include <memory>
#include <vector>

class IPulseSensor;

// What the measure screen sees of any measurement console.
class IHealthSensorConsole {
public:
    using WarningList = std::vector<Message>;

    virtual ~IHealthSensorConsole() = default;

    // Takes the measuring engine; the console only references it.
    virtual void attachHealthSensor(const std::shared_ptr<IPulseSensor>& sensor) = 0;
    // Starts driving the attached engine; the flag is kept for the callers' sake and means nothing.
    virtual void run(bool flag = false) = 0;
    // Stops what runs and prepares the next measure, clearing the parts of the display named.
    virtual void resetConsole(bool clearGraph = false, bool clearParameterBox = false, bool clearMessages = false) = 0;
    // No console of this system has a stop button.
    virtual void enableStopButton(bool on = true) = 0;
    // A HealthSensorConsoleStatesEnum value.
    virtual int state() const = 0;
    // The warnings of the current or last measure. A reset starts a new list: a reader keeps the one it got.
    virtual std::shared_ptr<const WarningList> warningMessages() const = 0;
    // The root of the loaded translations, a null element until they are loaded.
    virtual platform::XmlElement consoleTranslationsXml() const = 0;
};
