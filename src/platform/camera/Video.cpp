/*
 * Pairs each attachViewer() on a camera with one detachViewer(), made when the camera is replaced
 * or the video is destroyed; attaching the same camera again does neither.
 */
#include "platform/camera/Video.hpp"

#include "platform/camera/Camera.hpp"

namespace platform {

Video::Video(int32_t width, int32_t height) : _width(width), _height(height) {}

Video::~Video() { attachCamera(nullptr); }

void Video::attachCamera(std::shared_ptr<Camera> camera) {
    if (camera == _camera) return;
    if (_camera) _camera->detachViewer();
    _camera = std::move(camera);
    if (_camera) _camera->attachViewer();
}

bool Video::draw(ArgbBitmap& target) const { return _camera && _camera->drawFrame(target); }

}  // namespace platform
