/*
 * Holds one process-wide pointer to the drawing backend and uses it to render a display subtree
 * into a newly made picture. A snapshot needs a backend installed first, since it draws through
 * the checked accessor.
 */
#include "platform/display/Rasterizer.hpp"

#include "platform/display/DisplayObject.hpp"

#include <cmath>
#include <stdexcept>

namespace platform {

namespace {
const Rasterizer* installed = nullptr;
}

const Rasterizer& Rasterizer::current() {
    if (!installed) throw std::logic_error("no rasterizer is installed");
    return *installed;
}

bool Rasterizer::hasCurrent() { return installed != nullptr; }

void Rasterizer::install(const Rasterizer* rasterizer) { installed = rasterizer; }

std::shared_ptr<BitmapData> Rasterizer::snapshot(const DisplayObject& source) {
    const Rectangle bounds = source.localBounds();
    const double left = std::floor(bounds.left()), top = std::floor(bounds.top());
    // Bounds from -1.5 to 3.2 give left -2 and a width of ceil(5.2) = 6.
    auto picture = std::make_shared<BitmapData>(static_cast<int>(std::ceil(bounds.right() - left)),
                                                static_cast<int>(std::ceil(bounds.bottom() - top)));
    current().draw(source, Matrix::translation(-left, -top), *picture);
    return picture;
}

}  // namespace platform
