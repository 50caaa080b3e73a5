#pragma once

#include "platform/camera/Camera.hpp"

#include <memory>
#include <utility>

namespace testing_support {

// Makes a camera the runtime's default camera (what Camera::getCamera() and so the runtime camera
// sensor find) for the life of the scope, and leaves the machine without one afterwards. Header-only:
// a test binary that uses it links the camera layer itself.
class DefaultCamera {
public:
    explicit DefaultCamera(std::shared_ptr<platform::Camera> camera) {
        platform::Camera::setDefaultProvider([camera = std::move(camera)] { return camera; });
    }
    ~DefaultCamera() { platform::Camera::setDefaultProvider({}); }
    DefaultCamera(const DefaultCamera&) = delete;
    DefaultCamera& operator=(const DefaultCamera&) = delete;
};

}  // namespace testing_support
