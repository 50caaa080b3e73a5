/*
 * Converts between PNG files held in memory and BitmapData, whose pixels are packed with alpha in
 * the top byte, then red, green and blue. Both directions pass through an RGBA byte buffer and a
 * PngImage, which releases libpng's state on every way out, exceptions included.
 */
#include "platform/image/PngCodec.hpp"

#include "platform/files/PlatformError.hpp"

#include <png.h>

#include <cstring>
#include <vector>

namespace platform {

namespace {

// The simplified reader and writer keep their errors in the image record; nothing jumps over our
// frames.
struct PngImage {
    PngImage() {
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.format = PNG_FORMAT_RGBA;
    }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    [[noreturn]] void fail(const std::string& what) const {
        throw PlatformError(what + ": " + (image.message[0] ? image.message : "unknown PNG error"));
    }

    png_image image;
};

}  // namespace

std::shared_ptr<BitmapData> PngCodec::decode(std::string_view bytes) {
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) png.fail("not a PNG picture");
    const auto width = png.image.width, height = png.image.height;
    // Checked from the header alone, before any pixel buffer is allocated. The product is taken in
    // 64 bits, since two 32-bit sides could wrap.
    if (width == 0 || height == 0 || width > static_cast<png_uint_32>(MAX_SIDE) ||
        height > static_cast<png_uint_32>(MAX_SIDE) || uint64_t{width} * height > MAX_PIXELS)
        throw PlatformError("PNG picture of " + std::to_string(width) + " x " + std::to_string(height) +
                            " pixels refused");
    png.image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(png.image));
    if (!png_image_finish_read(&png.image, nullptr, rgba.data(), 0, nullptr)) png.fail("corrupt PNG picture");

    auto picture = std::make_shared<BitmapData>(static_cast<int>(width), static_cast<int>(height));
    auto& pixels = picture->pixels();
    for (size_t index = 0; index < pixels.size(); ++index) {
        const png_byte* p = &rgba[index * 4];
        // Bytes 11 22 33 80 (hex; red, green, blue, alpha) become 0x80112233.
        pixels[index] = uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
    }
    return picture;
}

std::string PngCodec::encode(const BitmapData& picture) {
    std::vector<png_byte> rgba;
    rgba.reserve(picture.pixels().size() * 4);
    for (const uint32_t argb : picture.pixels()) {
        // An opaque picture is written with full alpha, whatever its top bytes hold: 0x00112233
        // gives 11 22 33 FF.
        const uint32_t alpha = picture.transparent() ? argb >> 24 : 0xFF;
        rgba.insert(rgba.end(), {static_cast<png_byte>(argb >> 16), static_cast<png_byte>(argb >> 8),
                                 static_cast<png_byte>(argb), static_cast<png_byte>(alpha)});
    }
    PngImage png;
    png.image.width = static_cast<png_uint_32>(picture.width());
    png.image.height = static_cast<png_uint_32>(picture.height());
    png_alloc_size_t size = 0;
    // Without a buffer, libpng only works out the size needed; the second call then writes into a
    // string of that size.
    if (!png_image_write_to_memory(&png.image, nullptr, &size, 0, rgba.data(), 0, nullptr))
        png.fail("cannot encode the PNG picture");
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&png.image, file.data(), &size, 0, rgba.data(), 0, nullptr))
        png.fail("cannot encode the PNG picture");
    // The second call sets size to the bytes actually written, so any excess is cut off.
    file.resize(size);
    return file;
}

}  // namespace platform
