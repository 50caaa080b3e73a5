// Packaged pictures: read once and shared, and a missing or broken file shows nothing and is traced
// once.
#include "platform/image/PackagedImages.hpp"

#include "platform/image/PngCodec.hpp"
#include "platform/package/Package.hpp"
#include "platform/trace/Trace.hpp"
#include "support/TempDir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using platform::PackagedImages;

// The package root, the trace sink and the store of loaded pictures are shared by the whole
// process, so each test gets its own folder and log, and the destructor undoes all three.
class PackagedImagesTest : public ::testing::Test {
protected:
    PackagedImagesTest() {
        platform::Package::setRoot(package.path());
        platform::Trace::setSink([this](const std::string& line) { traced.push_back(line); });
        // Forgets pictures and failures kept from earlier tests, which would otherwise answer for
        // the same path without reading this package.
        PackagedImages::reset();
    }
    ~PackagedImagesTest() override {
        PackagedImages::reset();
        // The sink holds a pointer to this fixture and must go before the traced vector does.
        platform::Trace::setSink({});
        platform::Package::setRoot(previousRoot);
    }

    // Member initializers run before the constructor body, so this captures the root before
    // setRoot replaces it.
    std::filesystem::path previousRoot = platform::Package::root();
    testing_support::TempDir package;
    std::vector<std::string> traced;
};

TEST_F(PackagedImagesTest, ReadsAPictureOnceAndSharesIt) {
    platform::BitmapData picture(2, 1);
    picture.setPixel32(1, 0, 0xFF33B5E5);
    const auto file = package.write("images/dotLINUX160.png", platform::PngCodec::encode(picture));
    const auto first = PackagedImages::load("/images/dotLINUX160.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getPixel32(1, 0), 0xFF33B5E5u);
    // With the file gone, the later loads can only come from memory. They return the same picture,
    // with or without the leading slash.
    std::filesystem::remove(file);
    EXPECT_EQ(PackagedImages::load("/images/dotLINUX160.png"), first);
    EXPECT_EQ(PackagedImages::load("images/dotLINUX160.png"), first);
    EXPECT_TRUE(traced.empty());
}

// Each with its reason; a file past the bound of pictures is refused before it is read.
TEST_F(PackagedImagesTest, AMissingOrBrokenPictureIsNothingAndTracedOnce) {
    package.write("images/brokenLINUX160.png", "\x89PNG but no more");
    const auto huge = package.write("images/hugeLINUX160.png", platform::PngCodec::encode(platform::BitmapData(1, 1)));
    // Grows a valid picture to one byte over the limit, so its size is the reason for refusal.
    std::filesystem::resize_file(huge, platform::Package::MAXIMUM_PICTURE_BYTES + 1);
    // The leading slash means the package root here, although Package::readFile refuses absolute
    // paths; "/../outside.png" is therefore refused for its dots.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/images/missingLINUX160.png", "No such file or directory"},
        {"/images/brokenLINUX160.png", "not a PNG picture"},
        {"/../outside.png", "'..' refused"},
        {"/images/hugeLINUX160.png", "too large (more than 16777216 bytes)"},
    };
    for (const auto& [path, reason] : cases) {
        // Clearing makes each case count alone: two failed loads must leave one line, so the
        // failure itself is remembered.
        traced.clear();
        EXPECT_FALSE(PackagedImages::load(path)) << path;
        EXPECT_FALSE(PackagedImages::load(path)) << path;
        ASSERT_EQ(traced.size(), 1u) << path;
        EXPECT_THAT(traced.front(), ::testing::HasSubstr(path)) << traced.front();
        EXPECT_THAT(traced.front(), ::testing::HasSubstr(reason)) << traced.front();
    }
}

}  // namespace
