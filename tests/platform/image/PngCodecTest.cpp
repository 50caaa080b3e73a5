// PNG files to pictures and back: pixels and transparency survive, and bad files are refused with a
// reason before any pixel memory is taken.
#include "platform/image/PngCodec.hpp"

#include "platform/files/PlatformError.hpp"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace {

using platform::BitmapData;
using platform::PlatformError;
using platform::PngCodec;

BitmapData sample() {
    BitmapData picture(3, 2);
    const std::array<uint32_t, 6> pixels = {0xFF33B5E5, 0x80FF4444, 0x00000000, 0xFFFFFFFF, 0x01020304, 0xC0123456};
    std::copy(pixels.begin(), pixels.end(), picture.pixels().begin());
    return picture;
}

uint32_t crc32Of(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void putBigEndian(std::string& bytes, size_t at, uint32_t value) {
    for (int index = 0; index < 4; ++index) bytes[at + index] = static_cast<char>(value >> (24 - 8 * index));
}

TEST(PngCodec, KeepsEveryPixelAndItsTransparency) {
    const BitmapData picture = sample();
    const std::string file = PngCodec::encode(picture);
    ASSERT_EQ(file.substr(1, 3), "PNG");
    EXPECT_EQ(PngCodec::encode(picture), file);
    const auto decoded = PngCodec::decode(file);
    ASSERT_EQ(decoded->width(), 3);
    ASSERT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->pixels(), picture.pixels());
}

TEST(PngCodec, WritesAnOpaquePictureOpaque) {
    BitmapData picture(1, 1, false);
    picture.setPixel32(0, 0, 0x0033B5E5);
    EXPECT_EQ(PngCodec::decode(PngCodec::encode(picture))->getPixel32(0, 0), 0xFF33B5E5u);
}

TEST(PngCodec, RefusesWhatIsNoWholePicture) {
    const std::string file = PngCodec::encode(sample());
    for (const std::string& bad : {std::string(), std::string("GIF89a not a png"), file.substr(0, file.size() / 2)})
        EXPECT_THROW(PngCodec::decode(bad), PlatformError) << bad.size() << " bytes";
}

// Larger than any screen a page fills: refused from the header alone, before decoding; a strip as
// wide as such a screen is read.
TEST(PngCodec, RefusesAnOversizedPictureFromItsHeader) {
    for (const auto& [width, height] : std::vector<std::pair<uint32_t, uint32_t>>{
             {100000, 100000}, {8192, 8192}, {4097, 1}, {1, 4097}, {4096, 4096}, {3840, 2161}}) {
        // The header chunk follows the 8-byte signature: length, "IHDR", width, height, ..., CRC.
        std::string file = PngCodec::encode(BitmapData(1, 1));
        putBigEndian(file, 16, width);
        putBigEndian(file, 20, height);
        putBigEndian(file, 29, crc32Of(file.substr(12, 17)));
        const std::string size = std::to_string(width) + " x " + std::to_string(height);
        try {
            PngCodec::decode(file);
            ADD_FAILURE() << "decoded " << size;
        } catch (const PlatformError& error) {
            EXPECT_NE(std::string(error.what()).find(size + " pixels refused"), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(PngCodec::decode(PngCodec::encode(BitmapData(4096, 2)))->width(), 4096);
}

}  // namespace
