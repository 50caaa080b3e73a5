#pragma once

#include "platform/display/DisplayObject.hpp"

#include <memory>

// Shows a vector drawing as a transparent bitmap of its bounds, drawn with smoothing, so that moving it
// draws nothing anew. Where no drawing backend is installed (headless tools) the drawing itself is
// shown in its place.
class BitmapCache {
public:
    BitmapCache() = delete;
    static std::shared_ptr<platform::DisplayObject> of(const std::shared_ptr<platform::DisplayObject>& drawing);
};
