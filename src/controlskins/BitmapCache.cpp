/*
 * Swaps a drawing for a snapshot of it, placed where the drawing's own bounds begin.
 */
#include "controlskins/BitmapCache.hpp"

#include "platform/display/Bitmap.hpp"
#include "platform/display/Rasterizer.hpp"

#include <cmath>

std::shared_ptr<platform::DisplayObject> BitmapCache::of(const std::shared_ptr<platform::DisplayObject>& drawing) {
    if (!platform::Rasterizer::hasCurrent()) return drawing;
    const platform::Rectangle bounds = drawing->getBounds(drawing.get());
    auto bitmap = std::make_shared<platform::Bitmap>(platform::Rasterizer::snapshot(*drawing), true);
    // Rounds down to whole pixels, also below zero: a left edge of -2.3 gives -3.
    bitmap->moveTo(std::floor(bounds.x), std::floor(bounds.y));
    return bitmap;
}
