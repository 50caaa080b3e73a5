#pragma once

#include "platform/render/BitmapData.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// PNG files to pictures and back, without any toolkit. Pictures are 8-bit sRGB with alpha, not
// premultiplied, as BitmapData holds them.
class PngCodec {
public:
    PngCodec() = delete;

    // The largest picture decoded: a page never shows more than the screen it fills, and the largest
    // screens are 4K ones (3840 x 2160). So a picture may be as wide or as high as such a screen with
    // room to spare, and hold as many pixels as it has: 33 MB decoded at most, where the pictures
    // shipped are under 0.4 megapixels. A larger one is refused from its header, before any pixel
    // memory is taken.
    static constexpr int MAX_SIDE = 4096;
    static constexpr uint64_t MAX_PIXELS = 3840 * 2160;

    // The picture a PNG file holds; PlatformError with the reason when the bytes are no PNG, are cut
    // short or corrupt, or describe a picture past MAX_SIDE or MAX_PIXELS.
    static std::shared_ptr<BitmapData> decode(std::string_view bytes);
    // The picture as a PNG file; the same picture always gives the same bytes.
    static std::string encode(const BitmapData& picture);
};

}  // namespace platform
