#pragma once

#include "platform/camera/ArgbBitmap.hpp"

#include <cstdint>
#include <memory>

namespace platform {

class Camera;

// A video display object of a fixed size showing a camera. Attaching a camera makes it capture;
// attaching none (or destroying the video) lets it stop when no other video shows it.
class Video {
public:
    Video(int32_t width, int32_t height);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    int32_t width() const { return _width; }
    int32_t height() const { return _height; }

    void attachCamera(std::shared_ptr<Camera> camera);
    const std::shared_ptr<Camera>& camera() const { return _camera; }

    // Draws the camera's current image, scaled to the target; false when there is none to draw.
    bool draw(ArgbBitmap& target) const;

private:
    int32_t _width;
    int32_t _height;
    std::shared_ptr<Camera> _camera;
};

}  // namespace platform
