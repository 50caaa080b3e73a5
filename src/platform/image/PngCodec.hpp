#pragma once

#include "platform/render/BitmapData.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// PNG files to pictures and back, without any toolkit. Pictures are 8-bit sRGB with alpha, not
// premultiplied, as BitmapData holds them.
class PngCodec {
public:
    PngCodec() = delete;

    // A picture wider or higher than this is refused before any pixel memory is taken.
    static constexpr int MAX_SIDE = 8192;

    // The picture a PNG file holds; PlatformError with the reason when the bytes are no PNG, are cut
    // short or corrupt, or describe a picture larger than MAX_SIDE.
    static std::shared_ptr<BitmapData> decode(std::string_view bytes);
    // The picture as a PNG file; the same picture always gives the same bytes.
    static std::string encode(const BitmapData& picture);
};

}  // namespace platform
