/*
 * Keeps picture factories keyed by density class and runs the nearest one on request.
 */
#include "platform/views/ImageSource.hpp"

#include "platform/display/Bitmap.hpp"

#include <cstdlib>

namespace platform {

namespace {
// As the lone key of a source it is the nearest to whatever class is asked for.
constexpr int ANY_DENSITY = 0;
}

ImageSource ImageSource::single(Factory factory) {
    ImageSource source;
    source.addVariant(ANY_DENSITY, std::move(factory));
    return source;
}

ImageSource ImageSource::bitmap(std::shared_ptr<BitmapData> data) {
    return single([data] { return std::make_shared<Bitmap>(data, true); });
}

void ImageSource::addVariant(int densityClass, Factory factory) { _variants[densityClass] = std::move(factory); }

int ImageSource::chosenClass(int densityClass) const {
    int best = -1;
    for (const auto& [variant, factory] : _variants) {
        // The map runs in ascending order, so <= lets the higher class win a tie: asked for 200
        // with 160 and 240, both 40 away, 240 is taken.
        if (best < 0 || std::abs(variant - densityClass) <= std::abs(best - densityClass)) best = variant;
    }
    return best;
}

std::shared_ptr<DisplayObject> ImageSource::create(int densityClass) const {
    if (_variants.empty()) return nullptr;
    const auto& factory = _variants.at(chosenClass(densityClass));
    return factory ? factory() : nullptr;
}

}  // namespace platform
