// The heart-rate gauge painted offscreen: its bound labels never run into each other, and their white
// reads on every band.
#include "helpers/HRLinearGauge.hpp"

#include "SizedContainer.hpp"
#include "framework/gui/linearGauge/LinearGauge.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/healthtools/HeartRate.hpp"
#include "platform/display/TextField.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "support/PixelColor.hpp"
#include "support/QtTestApplication.hpp"

#include <QImage>

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

using testing_support::contrastRatio;

// Paints the gauge offscreen for many sets of bounds and checks the pixels and label positions. A
// case list is built first, from the resting table and from training profiles; each case is then
// drawn in two container sizes, rendered to an image and measured label by label. Positions come
// from the display objects, while colours come from the picture, through this reader that masks
// off the alpha byte so that plain 0xRRGGBB values are compared.
uint32_t rgbAt(const QImage& picture, int x, int y) { return picture.pixel(x, y) & 0xFFFFFF; }

TEST(HRLinearGaugeRender, BoundLabelsStandApartAndReadOnTheirBands) {
    // Qt needs its application object before any text can be painted, so this comes ahead of the
    // rendering.
    testing_support::ensureQtApplication();
    platform::VirtualRuntime runtime;
    platform::QtRasterizer rasterizer;
    struct Case {
        std::string name;
        int type, min, max;
        std::vector<int> bounds;
    };
    std::vector<Case> cases;
    // Every row of the resting table, and the training zones of a few profiles.
    for (int gender : {GendersEnum::MALE, GendersEnum::FEMALE})
        for (int age : HeartRate::RESTING_HRATE_AGE_RANGE) {
            // The row is only borrowed; its bounds are copied into the case below, so the cases do
            // not depend on it afterwards.
            const auto& row = *HeartRate::getRestingHeartRateRanges(age, gender);
            cases.push_back({"resting, age " + std::to_string(age) + ", gender " + std::to_string(gender),
                             HRTypeEnum::RESTING,
                             40,
                             90,
                             {row.begin(), row.end()}});
        }
    // A resting rate of -1 means that none is known. The scale then starts at half the maximum, 95
    // for 190, while a resting rate of 60 moves the start to 125.
    for (const auto& [max, rest] :
         std::vector<std::pair<int, int>>{{190, -1}, {190, 60}, {185, 65}, {200, 50}, {160, 80}}) {
        const auto zones = HeartRate::getTraningHeartRateRanges(max, rest);
        cases.push_back({"training, maximum " + std::to_string(max) + ", resting " + std::to_string(rest),
                         HRTypeEnum::TRAINING,
                         HRLinearGauge::trainingMinValue(max, rest),
                         max,
                         {zones.begin(), zones.end()}});
    }
    // The check-up screen's drawing area, and the detail page's.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{300, 50}, {288, 70}})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name + " in " + std::to_string(width) + " x " + std::to_string(height));
            // A new container for each case keeps the drawings of earlier cases out of the
            // picture.
            auto container = std::make_shared<SizedContainer>(width, height);
            HRLinearGauge gauge(container, c.type, c.min, c.max);
            gauge.drawAndSetValue(c.bounds, -1);  // the pointer stays at the left end
            const QImage picture = platform::QtRasterizer::renderImage(*container, width, height, 0x222222);
            const auto& linear = *gauge.linearGauge();
            const int min = c.min, max = c.max;
            std::vector<const platform::TextField*> labels;
            // Child 0 holds the bands and child 1 the pointer, so the labels start at index 2, in
            // the order of the bounds.
            for (size_t index = 2; index < linear.numChildren(); ++index)
                labels.push_back(dynamic_cast<const platform::TextField*>(linear.getChildAt(index).get()));
            // Must stop the test on a mismatch, because the loop below uses one index for both the
            // labels and the bounds.
            ASSERT_EQ(labels.size(), c.bounds.size());
            // A text field keeps this margin on each side of its text. The checks leave it out, so
            // a field may overhang the container by a gutter as long as its text stays inside.
            const double gutter = platform::TextField::GUTTER;
            for (size_t index = 0; index < labels.size(); ++index) {
                const auto& label = *labels[index];
                EXPECT_GE(label.x() + gutter, 0) << label.text();
                EXPECT_LE(label.x() + label.width() - gutter, width) << label.text();
                // Near its bound still: within a label's width.
                const double anchor =
                    linear.linearGaugeX() + (c.bounds[index] - min) * linear.linearGaugeWidth() / (max - min);
                // On a 280 wide bar from 40 to 90, the bound 54 is anchored about 78 pixels from
                // the bar's left end. The label's centre may be shifted from there to make room
                // for its neighbours, but by no more than its own width.
                EXPECT_NEAR(label.x() + label.width() / 2, anchor, label.width()) << label.text();
                if (index + 1 < labels.size()) {
                    // The texts keep a word space and more between them.
                    EXPECT_GE(labels[index + 1]->x() + gutter, label.x() + label.width() - gutter + 8)
                        << label.text() << " runs into " << labels[index + 1]->text();
                }
                // The white of the digits against the darkest pixel beside them.
                const QRect box(int(label.x()), int(label.y()), int(label.width()), int(label.height()));
                // Both start at the opposite extreme, black and white, so that the pixels of the
                // box replace them.
                uint32_t brightest = 0, darkest = 0xFFFFFF;
                // QRect's bottom and right are the last row and column inside the box, hence the
                // inclusive comparisons.
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (int x = box.left(); x <= box.right(); ++x) {
                        const uint32_t rgb = rgbAt(picture, x, y);
                        // Contrast against black serves as the measure of brightness: the higher
                        // the ratio, the lighter the pixel.
                        if (contrastRatio(rgb, 0) > contrastRatio(brightest, 0)) brightest = rgb;
                        if (contrastRatio(rgb, 0) < contrastRatio(darkest, 0)) darkest = rgb;
                    }
                // A small tolerance rather than equality, as the brightest pixel of a thin,
                // smoothed digit may fall just short of pure white.
                EXPECT_LE(contrastRatio(brightest, 0xFFFFFF), 1.1) << label.text() << " is not painted white";
                EXPECT_GE(contrastRatio(brightest, darkest), 4.5) << label.text();
            }
        }
}

}  // namespace
}  // namespace screens_tests
