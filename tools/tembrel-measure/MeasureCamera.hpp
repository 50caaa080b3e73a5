#pragma once

#include "MeasureOptions.hpp"

#include "platform/camera/Camera.hpp"

#include <memory>

// The camera a measure of the tool films with: the recording or the synthetic fingertip the
// options name. Refuses (PlatformError) a recording that cannot be read and a start past its end.
class MeasureCamera {
public:
    static std::shared_ptr<platform::Camera> create(const MeasureOptions& options);
};
