#pragma once

#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>
#include <vector>

namespace platform {

// A symbol of several frames, each a subtree; it shows one frame at a time, frame 1 at first.
// Frame numbers run from 1 to totalFrames and are clamped into that range.
class FrameClip : public DisplayObjectContainer {
public:
    explicit FrameClip(std::vector<std::shared_ptr<DisplayObject>> frames);

    int totalFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return _currentFrame; }
    void gotoAndStop(int frame);
    void nextFrame() { gotoAndStop(_currentFrame + 1); }
    void prevFrame() { gotoAndStop(_currentFrame - 1); }

private:
    std::vector<std::shared_ptr<DisplayObject>> _frames;
    int _currentFrame = 0;
};

}  // namespace platform
