#pragma once

#include "platform/render/BitmapData.hpp"
#include "platform/render/ColorTransform.hpp"
#include "platform/render/Fill.hpp"
#include "platform/render/Font.hpp"
#include "platform/render/Matrix.hpp"
#include "platform/render/Path.hpp"

#include <string>
#include <utility>
#include <vector>

namespace platform {

// What the display tree draws through. Coordinates are in the space set by setTransform; colours
// arrive with the colour transforms of the tree already applied, except for bitmaps, which get theirs.
// Clips and layers nest: every push has its pop.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setTransform(const Matrix& matrix) = 0;
    virtual void fillPath(const Path& path, const Fill& fill) = 0;
    virtual void strokePath(const Path& path, const LineStyle& style) = 0;
    // One line of text; (x, baseline) is where the first glyph's baseline starts.
    virtual void drawText(const std::string& text, const Font& font, uint32_t color, double alpha, double x,
                          double baseline) = 0;
    virtual void drawBitmap(const BitmapData& bitmap, const ColorTransform& transform, bool smoothing) = 0;

    // Keeps later drawing inside the union of the paths, each given with its own transform.
    virtual void pushClip(const std::vector<std::pair<Matrix, Path>>& area) = 0;
    virtual void popClip() = 0;
    // Later drawing goes into a separate transparent layer, composited with `alpha` at popLayer.
    virtual void pushLayer() = 0;
    virtual void popLayer(double alpha) = 0;
    // While set, drawing removes what lies below it in the current layer instead of covering it.
    virtual void setErasing(bool erasing) = 0;
};

}  // namespace platform
