// The check-up screen painted offscreen: the resting gauge's bands in their colours and the page of
// the category under it; the picture is kept as checkup-resting.png in the working folder.
#include "views/CheckUpView.hpp"

#include "TabsFixture.hpp"
#include "framework/gui/linearGauge/LinearGauge.hpp"
#include "helpers/HRLinearGauge.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Label.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "support/PixelColor.hpp"
#include "support/QtTestApplication.hpp"
#include "TextShownWhole.hpp"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace screens_tests {
namespace {

::testing::AssertionResult near(const QImage& picture, double x, double y, uint32_t color, int tolerance = 24) {
    const uint32_t pixel = picture.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF;
    for (int shift : {16, 8, 0}) {
        const int have = static_cast<int>((pixel >> shift) & 0xFF), want = static_cast<int>((color >> shift) & 0xFF);
        if (std::abs(have - want) > tolerance)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex << pixel
                                                 << ", not 0x" << color;
    }
    return ::testing::AssertionSuccess();
}

// The value of a valid measure, not yet said to be taken at rest or in training.
void measuredAndNotClassified(int value) {
    auto& model = ApplicationGlobalModel::getInstance();
    model.setLastMeasureValue(value);
    model.setLastMeasureType(-1);
}

class CheckUpRenderTest : public TabsFixture {
protected:
    CheckUpRenderTest() {
        testing_support::ensureQtApplication();
        ApplicationStyleSheet::apply();
        app.setProfile(30, 0);
        showTabs(Tabs::CHECKUP, [] { return std::make_shared<CheckUpView>(); });
    }

    // Text measured with the fonts it is painted in, as in the application's window.
    platform::QtRasterizer rasterizer;
};

TEST_F(CheckUpRenderTest, TheRestingGaugeShowsTheCategoriesOfTheUsersRow) {
    measuredAndNotClassified(62);
    const auto view = open<CheckUpView>(Tabs::CHECKUP);
    tap(*view->restingButton());
    app.runtime.advance(3500);
    settle();
    const QImage picture = platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222);
    const auto& gauge = *view->gauge()->linearGauge();
    const auto origin = gauge.localToGlobal({gauge.linearGaugeX(), gauge.linearGaugeY()});
    const double unit = gauge.linearGaugeWidth() / 50, middle = origin.y + gauge.linearGaugeHeight() / 2;
    // 40 to 54 excellent, 81 to 90 very poor; a man of 30.
    EXPECT_TRUE(near(picture, origin.x + 3 * unit, middle - 8, 0x33B5E5));
    EXPECT_TRUE(near(picture, origin.x + 47 * unit, middle - 8, 0xCC0000));
    // The share buttons are pictures: the Twitter one's blue square, its white glyph, and no text.
    const auto& twitter = *view->twitterButton();
    EXPECT_TRUE(twitter.label().empty());
    const auto square = twitter.localToGlobal({6, 26}), stroke = twitter.localToGlobal({15, 18});
    EXPECT_TRUE(near(picture, square.x, square.y, 0x2AA9E0, 40));
    EXPECT_TRUE(near(picture, stroke.x, stroke.y, 0xFFFFFF, 40));
    // Save is a white word on the bar itself, not a light button under a white word.
    const auto save = view->saveButton()->localToGlobal({2, 2});
    EXPECT_TRUE(near(picture, save.x, save.y, picture.pixel(4, 4) & 0xFFFFFF, 8));
}

// The question's two answers are the skins' cards: blue for resting, orange for training, each as
// high as the 40:35 ratio makes it, with its label in the lower half.
TEST_F(CheckUpRenderTest, TheChoiceButtonsShowTheirCards) {
    measuredAndNotClassified(62);
    const auto view = open<CheckUpView>(Tabs::CHECKUP);
    ASSERT_EQ(view->currentState(), "HR_Choice");
    const QImage picture = platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222);
    for (const auto& [button, card] : {std::pair{view->restingButton(), 0x3CAFD6u}, std::pair{view->trainingButton(), 0xF07530u}}) {
        const double width = button->layoutWidth(), height = width * 35 / 40;
        EXPECT_DOUBLE_EQ(button->layoutHeight(), height);
        const auto left = button->localToGlobal({8, height / 2}), bottom = button->localToGlobal({width / 2, height - 4});
        EXPECT_TRUE(near(picture, left.x, left.y, card, 40));
        EXPECT_TRUE(near(picture, bottom.x, bottom.y + 8, 0x222222, 8));
        const auto whiteRowsBetween = [&](double fromY, double toY) {
            int rows = 0;
            for (double y = fromY; y < toY; ++y)
                for (double x = 10; x < width - 10; ++x) {
                    const auto at = button->localToGlobal({x, y});
                    if (near(picture, at.x, at.y, 0xFFFFFF, 40)) {
                        ++rows;
                        break;
                    }
                }
            return rows;
        };
        EXPECT_GT(whiteRowsBetween(height / 2, height - 10), 6) << "the label";
        EXPECT_EQ(whiteRowsBetween(height - 10, height), 0);
    }
}

TEST_F(CheckUpRenderTest, TheUnitBesideTheValueIsPaintedWhole) {
    measuredAndNotClassified(62);
    const auto view = open<CheckUpView>(Tabs::CHECKUP);
    tap(*view->restingButton());
    app.runtime.advance(3500);
    settle();
    const QImage picture = platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222);
    const auto& unit = *view->pulseUnitLabel();
    ASSERT_EQ(unit.displayedText(), "bpm");
    const auto corner = unit.localToGlobal({0, 0});
    const int left = static_cast<int>(corner.x), right = static_cast<int>(corner.x + unit.layoutWidth());
    const auto inked = [&](int x) {
        for (int y = static_cast<int>(corner.y); y < static_cast<int>(corner.y + unit.layoutHeight()); ++y)
            if ((picture.pixel(x, y) & 0xFF) > 0x80) return true;
        return false;
    };
    int lastInk = left;
    for (int x = left; x < right; ++x)
        if (inked(x)) lastInk = x;
    // The last letter ends before the box does: had the box been measured narrower than the
    // painted text, the letter would run into its edge and be cut there.
    EXPECT_GT(lastInk, left + static_cast<int>(unit.layoutWidth() / 2));
    EXPECT_LT(lastInk, right - 1);
}

// The screen on the application's light background, in each language: what it says is read whole and
// stands out from what it is painted on.
class CheckUpTextsRender : public TabsFixture, public ::testing::WithParamInterface<std::string> {
protected:
    CheckUpTextsRender() : TabsFixture(GetParam()) {
        testing_support::ensureQtApplication();
        ApplicationStyleSheet::apply();
        showTabs(Tabs::CHECKUP, [] { return std::make_shared<CheckUpView>(); });
        showTheApplicationBackground();
    }
    ::testing::AssertionResult readable(const QImage& picture, const platform::Label& text, double contrast = 4.5) {
        const auto corner = text.localToGlobal({0, 0});
        const QRect box(int(corner.x), int(corner.y), int(text.layoutWidth()), int(text.layoutHeight()));
        const double found = testing_support::inkContrast(picture, box);
        if (found >= contrast) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "\"" << text.text() << "\" stands out " << found << ":1";
    }
    platform::QtRasterizer rasterizer;
};

TEST_P(CheckUpTextsRender, TheNoticeIsReadableAndWhole) {
    const auto view = open<CheckUpView>(Tabs::CHECKUP);
    ASSERT_EQ(view->currentState(), "noValue");
    const QImage picture = platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222);
    for (const auto* notice : {view->noValueMainLabel().get(), view->noValueSecondLabel().get()}) {
        ASSERT_FALSE(notice->text().empty());
        EXPECT_TRUE(shownWhole(*notice));
        EXPECT_TRUE(readable(picture, *notice));
    }
}

// After a measure: the value and its unit on the gauge's panel, and the whole question under it.
TEST_P(CheckUpTextsRender, TheValueAndTheQuestionAreReadableAndWhole) {
    measuredAndNotClassified(62);
    const auto view = open<CheckUpView>(Tabs::CHECKUP);
    ASSERT_EQ(view->currentState(), "HR_Choice");
    const QImage picture = platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222);
    EXPECT_TRUE(shownWhole(*view->choiceQuestLabel()));
    for (const auto* text : {view->pulseValueLabel().get(), view->pulseUnitLabel().get(), view->choiceQuestLabel().get()})
        EXPECT_TRUE(readable(picture, *text));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CheckUpTextsRender, ::testing::ValuesIn(ScreensFixture::LANGUAGES),
                         ScreensFixture::languageName);

}  // namespace
}  // namespace screens_tests
