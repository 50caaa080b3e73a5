#pragma once

#include "ConsoleHarness.hpp"
#include "support/DefaultCamera.hpp"

#include "platform/camera/SyntheticCamera.hpp"
#include "platform/events/Event.hpp"
#include "platform/events/ListenerOwner.hpp"

#include <memory>
#include <string>
#include <vector>

class ICameraSensor;
class Veltrin;
namespace platform {
class DisplayRoot;
}

namespace console_tests {

// A console on the stage of the virtual runtime driving the engine on the runtime camera sensor over
// a synthetic fingertip, as the measure screen hosts it. It records, once per display frame, every new
// text of the two message queues, and the flash notices sent on the bus.
class MeasureHarness : public ConsoleHarness, public platform::ListenerOwner {
public:
    explicit MeasureHarness(platform::SyntheticCamera::Settings camera = {});
    ~MeasureHarness();

    // Sets up (unless the test did), loads the console, attaches the engine (on the runtime camera
    // sensor unless another is given) and runs the console; the camera is then connected and authorised.
    void loadAndRun(std::shared_ptr<ICameraSensor> sensor = nullptr);
    // Releases the active start button where it stands, as a finger would; false when it is not offered.
    bool pressStart();
    void advanceMs(uint64_t ms) { runtime.advance(ms); }
    // Advances until the console has announced the end of a measure (once more than before), or the
    // time is up; false then.
    bool advanceUntilEndOfMeasure(uint64_t limitMs = 60000);
    size_t endsOfMeasure() const;
    bool startOffered() const;

    // The texts shown, in order, each time one changed; blanks are not recorded.
    const std::vector<std::string>& mainTexts() const { return _mainTexts; }
    const std::vector<std::string>& smallTexts() const { return _smallTexts; }
    const std::vector<std::string>& flashNotices() const { return _flashNotices; }
    void clearRecords();

    std::shared_ptr<platform::SyntheticCamera> camera;
    testing_support::DefaultCamera defaultCamera;
    std::shared_ptr<platform::DisplayRoot> root;
    std::shared_ptr<VeltrinMobileConsole> console;
    std::shared_ptr<Veltrin> engine;

private:
    void recordTexts(const platform::Event&);
    void onFlash(const platform::Event& event) { _flashNotices.push_back(event.type()); }

    std::vector<std::string> _mainTexts;
    std::vector<std::string> _smallTexts;
    std::vector<std::string> _flashNotices;
};

}  // namespace console_tests
