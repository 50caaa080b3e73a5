#include "ViewTestSupport.hpp"

#include "platform/views/DrawnPicture.hpp"
#include "platform/views/Image.hpp"

using namespace platform;

namespace {

using ImageContent = ViewTest;

// A drawn picture has no drawing until it is laid out: the image takes its natural size from the
// picture's own size and draws it anew at the size shown, letterboxed in the middle. The picture comes
// once the image is on screen, as a button's icon does.
TEST_F(ImageContent, ShowsADrawnPictureAtItsNaturalSizeThenAtTheSizeGiven) {
    auto image = place(std::make_shared<Image>());
    image->setSource(ImageSource::single([] {
        return std::make_shared<DrawnPicture>(32, 16, [](Graphics& g, double w, double h) { g.fillRect(0, 0, w, h, 0xFFFFFF); });
    }));
    UIComponent::validateNow();
    EXPECT_EQ(image->preferredWidth(), 32);
    EXPECT_EQ(image->preferredHeight(), 16);

    image->setScaleMode(Image::ScaleMode::Letterbox);
    image->setWidth(64);
    image->setHeight(64);
    UIComponent::validateNow();
    auto* picture = dynamic_cast<DrawnPicture*>(image->content().get());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->layoutWidth(), 64);
    EXPECT_EQ(picture->layoutHeight(), 32);
    EXPECT_EQ(picture->scaleX(), 1);
    EXPECT_EQ(picture->y(), 16);
}

}  // namespace
