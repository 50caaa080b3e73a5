// The pictures of the measuring tips: every picture a shipped page names is drawn, and the packaged
// files are what the drawings give at each density (else tembrel-artwork has to be run again).
#include "GuidelinePictures.hpp"

#include "components/pagedList/renderers/PagedListRendererHelper.hpp"
#include "framework/appconfig/AppPlateformOSEnum.hpp"
#include "platform/image/PngCodec.hpp"
#include "platform/package/Package.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "support/QtTestApplication.hpp"
#include "support/ShippedMarkup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Gives nullptr when no picture bears the name, which the caller's EXPECT_TRUE turns into a
// failure. The pointer leads into the collection of all(), so it is good only as long as that
// collection lives.
const GuidelinePictures::Picture* drawingOf(const std::string& name) {
    const auto& pictures = GuidelinePictures::all();
    const auto found = std::find_if(pictures.begin(), pictures.end(), [&](const auto& p) { return p.name == name; });
    return found == pictures.end() ? nullptr : &*found;
}

// Compares alpha, red, green and blue apart and keeps the worst. The bytes become int before the
// subtraction, as an unsigned difference would wrap: 0xFF102030 against 0xFF122030 gives |16 - 18|
// = 2.
int largestChannelDifference(uint32_t one, uint32_t other) {
    int largest = 0;
    for (int shift : {24, 16, 8, 0})
        largest = std::max(
            largest, std::abs(static_cast<int>((one >> shift) & 0xFF) - static_cast<int>((other >> shift) & 0xFF)));
    return largest;
}

TEST(GuidelineArtwork, EveryPictureAShippedPageNamesIsDrawn) {
    const auto named = testing_support::ShippedMarkup::imageNames();
    // Without this check a scan that found no names would let the loop below pass with nothing
    // compared.
    EXPECT_TRUE(named.count("position") && named.count("luminosity"));
    for (const auto& [name, file] : named) EXPECT_TRUE(drawingOf(name)) << name << " named in " << file;
}

TEST(GuidelineArtwork, ThePackagedFilesAreTheDrawingsAtEachDensity) {
    testing_support::ensureQtApplication();
    const platform::QtRasterizer rasterizer;
    const auto operatingSystem = AppPlateformOSEnum::toString(AppPlateformOSEnum::LINUX);
    for (const auto& picture : GuidelinePictures::all()) {
        for (const int densityClass : PagedListRendererHelper::IMAGE_DENSITY_CLASSES) {
            const auto path = PagedListRendererHelper::imagePath(picture.name, operatingSystem, densityClass);
            SCOPED_TRACE(path);
            // The path from imagePath has one leading character that the package is not given.
            const auto packaged = platform::PngCodec::decode(platform::Package::readFile(path.substr(1)));
            const auto drawn = GuidelinePictures::render(picture, densityClass);
            // Sizes are in units of density 160: a width of 100 at class 240 makes 150 pixels.
            // These size checks assert, because the loop below indexes both pixel arrays by the
            // length of the drawn one.
            ASSERT_EQ(packaged->width(), std::lround(picture.width * densityClass / 160));
            ASSERT_EQ(packaged->height(), std::lround(picture.height * densityClass / 160));
            ASSERT_EQ(drawn->width(), packaged->width());
            ASSERT_EQ(drawn->height(), packaged->height());
            int largest = 0;
            for (size_t index = 0; index < drawn->pixels().size(); ++index)
                largest =
                    std::max(largest, largestChannelDifference(drawn->pixels()[index], packaged->pixels()[index]));
            // The limit holds for the worst channel of the worst pixel, so a single channel that
            // is off by 3 fails the file.
            EXPECT_LE(largest, 2) << "the file differs from its drawing: run tembrel-artwork";
        }
    }
}

}  // namespace
