#pragma once

#include "platform/render/BitmapData.hpp"
#include "platform/render/Matrix.hpp"

#include <memory>

namespace platform {

class DisplayObject;

// Draws a display subtree into a picture; the drawing backend installs the one it provides.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;
    // Draws `source` with `matrix` (from the source's space to the picture's) over the picture.
    virtual void draw(const DisplayObject& source, const Matrix& matrix, BitmapData& target) const = 0;

    // The installed rasterizer; throws std::logic_error when no backend installed one.
    static const Rasterizer& current();
    static bool hasCurrent();
    // Not owned; nullptr uninstalls.
    static void install(const Rasterizer* rasterizer);

    // A transparent picture of the source's bounds, with the source drawn into it; the picture's top
    // left is the bounds' top left (rounded down to whole pixels).
    static std::shared_ptr<BitmapData> snapshot(const DisplayObject& source);
};

}  // namespace platform
