#pragma once

#include "platform/events/EventDispatcher.hpp"
#include "platform/runtime/Runtime.hpp"

#include <memory>
#include <optional>

namespace platform {

class DisplayRoot;

// The display clock: one ENTER_FRAME event per display frame at a settable frame rate, plus the
// stage's size and screen density. Frames fall at whole multiples of the frame period after the
// last change of rate, so a rate of 24 gives frames 41 or 42 ms apart, never drifting.
class Stage final : public EventDispatcher {
public:
    static inline const std::string ENTER_FRAME = "enterFrame";
    static inline const std::string RESIZE = "resize";

    explicit Stage(Runtime& runtime);
    ~Stage() override;

    double frameRate() const { return _frameRate; }
    // Rates are clamped to 0.01 .. 1000 frames a second, as a player would.
    void setFrameRate(double framesPerSecond);

    void start();
    void stop();
    bool running() const { return _running; }
    uint64_t frameCount() const { return _frameCount; }

    double stageWidth() const { return _width; }
    double stageHeight() const { return _height; }
    void setSize(double width, double height);
    double dpi() const { return _dpi; }
    void setDpi(double dpi) { _dpi = dpi; }

    // The top of the display tree shown on this stage; none until the display layer gives one
    // (DisplayRoot::of).
    const std::shared_ptr<DisplayRoot>& displayRoot() const { return _displayRoot; }
    void setDisplayRoot(std::shared_ptr<DisplayRoot> root) { _displayRoot = std::move(root); }

private:
    void scheduleNext();
    void onFrame();

    Runtime& _runtime;
    double _frameRate = 24;
    bool _running = false;
    std::optional<TaskId> _pending;
    uint64_t _epochMs = 0;
    uint64_t _framesSinceEpoch = 0;
    uint64_t _frameCount = 0;
    double _width = 320;
    double _height = 480;
    double _dpi = 160;
    std::shared_ptr<DisplayRoot> _displayRoot;
};

}  // namespace platform
