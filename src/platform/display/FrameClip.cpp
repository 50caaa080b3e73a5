/*
 * Shows one of several prepared subtrees by making it the only child, while _frames keeps the
 * hidden ones alive.
 */
#include "platform/display/FrameClip.hpp"

#include <algorithm>

namespace platform {

FrameClip::FrameClip(std::vector<std::shared_ptr<DisplayObject>> frames) : _frames(std::move(frames)) {
    std::erase(_frames, nullptr);
    gotoAndStop(1);
}

void FrameClip::gotoAndStop(int frame) {
    if (_frames.empty()) return;
    const int target = std::clamp(frame, 1, totalFrames());
    // With 3 frames, nextFrame on the last asks for 4, is clamped to 3 and stops here.
    if (target == _currentFrame) return;
    removeChildren();
    addChild(_frames[static_cast<size_t>(target - 1)]);
    _currentFrame = target;
}

}  // namespace platform
