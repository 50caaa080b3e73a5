// Packaged pictures: read once and shared, and a missing or broken file shows nothing and is traced
// once.
#include "platform/image/PackagedImages.hpp"

#include "platform/image/PngCodec.hpp"
#include "platform/package/Package.hpp"
#include "platform/trace/Trace.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::PackagedImages;

class PackagedImagesTest : public ::testing::Test {
protected:
    PackagedImagesTest() {
        platform::Package::setRoot(package.path());
        platform::Trace::setSink([this](const std::string& line) { traced.push_back(line); });
        PackagedImages::reset();
    }
    ~PackagedImagesTest() override {
        PackagedImages::reset();
        platform::Trace::setSink({});
        platform::Package::setRoot(previousRoot);
    }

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
    std::filesystem::remove(file);
    EXPECT_EQ(PackagedImages::load("/images/dotLINUX160.png"), first);
    EXPECT_EQ(PackagedImages::load("images/dotLINUX160.png"), first);
    EXPECT_TRUE(traced.empty());
}

TEST_F(PackagedImagesTest, AMissingOrBrokenPictureIsNothingAndTracedOnce) {
    package.write("images/brokenLINUX160.png", "\x89PNG but no more");
    for (const std::string path : {"/images/missingLINUX160.png", "/images/brokenLINUX160.png", "/../outside.png"}) {
        traced.clear();
        EXPECT_FALSE(PackagedImages::load(path)) << path;
        EXPECT_FALSE(PackagedImages::load(path)) << path;
        ASSERT_EQ(traced.size(), 1u) << path;
        EXPECT_NE(traced.front().find(path), std::string::npos) << traced.front();
    }
}

}  // namespace
