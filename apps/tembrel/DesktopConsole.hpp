#pragma once

#include "platform/events/Event.hpp"
#include "platform/events/ListenerOwner.hpp"

#include <functional>
#include <memory>
#include <string>

class HealthSensorConsole;
class ICameraSensor;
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

    void start();
    // Releases the start button where it stands on the screen, as a finger would; false while no start
    // is offered.
    bool pressStartButton();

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

    platform::Stage& _stage;
    std::shared_ptr<platform::DisplayRoot> _root;
    CameraSensorMaker _makeSensor;
    std::shared_ptr<HealthSensorConsole> _console;
    std::shared_ptr<Veltrin> _engine;
    bool _running = false;
};
