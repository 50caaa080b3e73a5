#pragma once

#include "platform/events/Event.hpp"
#include "platform/events/ListenerOwner.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class HealthSensorConsole;
class ICameraSensor;
class MessagePopUpView;
class Veltrin;
namespace platform {
class DisplayRoot;
class Stage;
}

// Hosts the measurement console alone, as the measure screen will: sets the configuration up,
// creates the console by its configured class name, then, once it has loaded, the engine on the
// camera sensor given, attaches it, centres the console on the screen and runs it. An error that
// escapes any of these steps (a refused configuration or console file) means the console cannot be
// built: onFailure hears it, once.
class DesktopConsole : public platform::ListenerOwner {
public:
    using CameraSensorMaker = std::function<std::shared_ptr<ICameraSensor>()>;

    DesktopConsole(platform::Stage& stage, std::shared_ptr<platform::DisplayRoot> root, CameraSensorMaker makeSensor);
    ~DesktopConsole();

    // How long a pop-up stands before a run that nobody watches closes it: long enough to be pictured.
    static constexpr uint32_t POP_UP_READING_MS = 3000;

    // The pop-ups of the console alone, drawn by the framework on the root with its own look: the view,
    // handed to the configuration's set-up, which the caller keeps for as long as it draws them.
    static std::shared_ptr<MessagePopUpView> drawPopUpsOn(const std::shared_ptr<platform::DisplayRoot>& root);

    void start();
    // For a run that nobody watches, from now on: does what the person at the console would, with a
    // finger where the controls stand on the screen. It presses the start button as soon as it is
    // offered, once, and the OK button of each pop-up of the view once the pop-up has stood for
    // POP_UP_READING_MS, as the console waits for its warning to be closed before it ends a measure.
    void runUnattended(std::shared_ptr<const MessagePopUpView> popUps);

    // Called on each "consoleEndOfMeasure".
    std::function<void()> onEndOfMeasure;
    // Called with the error's text when the console cannot be built.
    std::function<void(const std::string& reason)> onFailure;
    // Built, loaded and running.
    bool running() const { return _running; }

    const std::shared_ptr<HealthSensorConsole>& console() const { return _console; }
    const std::shared_ptr<Veltrin>& engine() const { return _engine; }

private:
    void onConfigured(const platform::Event&);
    void onConsoleLoaded(const platform::Event&);
    void onUncaughtError(const platform::Event&);
    void onUnattendedFrame(const platform::Event&);

    platform::Stage& _stage;
    std::shared_ptr<platform::DisplayRoot> _root;
    CameraSensorMaker _makeSensor;
    std::shared_ptr<HealthSensorConsole> _console;
    std::shared_ptr<Veltrin> _engine;
    bool _running = false;
    std::shared_ptr<const MessagePopUpView> _popUps;
    bool _startPressed = false;
    std::optional<uint32_t> _popUpShownSinceMs;
};
