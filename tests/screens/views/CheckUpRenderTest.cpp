// The check-up screen painted offscreen: the resting gauge's bands in their colours and the page of
// the category under it.
#include "views/CheckUpView.hpp"

#include "TabsFixture.hpp"
#include "components/pagedList/PagedList.hpp"
#include "components/pagedList/renderers/PagedListContentRenderer.hpp"
#include "framework/gui/linearGauge/LinearGauge.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "helpers/HRLinearGauge.hpp"
#include "helpers/UserHeartRateBounds.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Group.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/Scroller.hpp"
#include "skins/ApplicationStyleSheet.hpp"
#include "support/KeptPicture.hpp"
#include "support/PixelColor.hpp"
#include "support/QtTestApplication.hpp"
#include "PageDotsRead.hpp"
#include "TextShownWhole.hpp"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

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
    for (const auto& choice : {std::pair{view->restingButton(), 0x3CAFD6u}, std::pair{view->trainingButton(), 0xF07530u}}) {
        const auto& button = choice.first;
        const uint32_t card = choice.second;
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

// Each answer's word stands whole on its card, not shortened with an ellipsis.
TEST_P(CheckUpTextsRender, TheChoiceLabelsAreWhole) {
    measuredAndNotClassified(62);
    const auto view = open<CheckUpView>(Tabs::CHECKUP);
    ASSERT_EQ(view->currentState(), "HR_Choice");
    const QImage picture = platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222);
    testing_support::keepPicture(picture, "checkup-choice-" + GetParam());
    for (const auto* button : {view->restingButton().get(), view->trainingButton().get()}) {
        const auto label = button->labelDisplay();
        ASSERT_TRUE(label);
        EXPECT_TRUE(shownWhole(*label));
        const double left = label->localToGlobal({0, 0}).x, right = label->localToGlobal({label->layoutWidth(), 0}).x;
        EXPECT_GE(left, button->localToGlobal({0, 0}).x) << button->label();
        EXPECT_LE(right, button->localToGlobal({button->layoutWidth(), 0}).x) << button->label();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CheckUpTextsRender, ::testing::ValuesIn(ScreensFixture::LANGUAGES),
                         ScreensFixture::languageName);

// Every result page a person can meet: for a man of 35 and a woman of 70, the pages of each resting
// category with the general pages after them, and the five training zones.
class CheckUpResultPages : public TabsFixture {
protected:
    explicit CheckUpResultPages(const std::string& language = "en") : TabsFixture(language) {
        testing_support::ensureQtApplication();
        ApplicationStyleSheet::apply();
        showTabs(Tabs::CHECKUP, [] { return std::make_shared<CheckUpView>(); });
        showTheApplicationBackground();
    }

    // A page in view, and its name in the failure messages.
    struct ShownPage {
        const CheckUpView& view;
        const PagedListContentRenderer& page;
        size_t index;
        std::string name;
    };

    // Shows a measure already said to be resting or training, as on coming back to the tab.
    std::shared_ptr<CheckUpView> showResult(int type, int value) {
        auto& model = ApplicationGlobalModel::getInstance();
        model.setLastMeasureValue(value);
        model.setLastMeasureType(type);
        open<platform::View>(Tabs::HISTORY);
        return open<CheckUpView>(Tabs::CHECKUP);
    }

    template <class Check>
    void forEveryResultPage(const Check& check) {
        for (const auto& [age, gender] : {std::pair{35, GendersEnum::MALE}, std::pair{70, GendersEnum::FEMALE}}) {
            SCOPED_TRACE(std::to_string(age));
            app.setProfile(age, gender);
            const auto bounds = UserHeartRateBounds::resting();
            const std::vector<int> categoryValues = {bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[4] + 1};
            for (size_t category = 0; category < categoryValues.size(); ++category) {
                const auto view = showResult(HRTypeEnum::RESTING, categoryValues[category]);
                // The general pages follow the category's; they are the same for every category.
                const size_t pages = category == 0 ? view->resultPagesList().size() : 1;
                for (size_t index = 0; index < pages; ++index)
                    check(inView(*view, index, "resting " + std::to_string(categoryValues[category])));
            }
            const auto view = showResult(HRTypeEnum::TRAINING, 150);
            for (size_t index = 0; index < view->resultPagesList().size(); ++index) check(inView(*view, index, "training"));
        }
    }

    ShownPage inView(const CheckUpView& view, size_t index, const std::string& result) {
        auto& list = *view.pageList();
        list.setScrollPosition(list.layoutWidth() * static_cast<double>(index));
        settle();
        const auto page = std::dynamic_pointer_cast<PagedListContentRenderer>(list.rendererAt(index));
        if (!page) throw std::logic_error("page " + std::to_string(index) + " is not in view");
        return {view, *page, index, result + ", page " + std::to_string(index + 1)};
    }

    static double globalBottom(const platform::UIComponent& component) {
        return component.localToGlobal({0, component.layoutHeight()}).y;
    }

    platform::QtRasterizer rasterizer;
};

// The dots mark the page on every page colour: the categories' blue, greens, yellow and reds, the
// zones' and the general pages' light backdrop.
TEST_F(CheckUpResultPages, TheDotsReadOnEveryPage) {
    forEveryResultPage([&](const ShownPage& shown) {
        SCOPED_TRACE(shown.name);
        const QImage picture = platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222);
        EXPECT_TRUE(pageDotsRead(picture, *shown.view.pageList()));
    });
}

class CheckUpResultPagesRender : public CheckUpResultPages, public ::testing::WithParamInterface<std::string> {
protected:
    CheckUpResultPagesRender() : CheckUpResultPages(GetParam()) {}

    // The first row in [top, bottom) where the screen differs with the page's content hidden: where
    // that content is painted.
    std::optional<int> rowPaintedBy(platform::DisplayObject& content, double top, double bottom) {
        const QImage picture = platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222);
        content.setVisible(false);
        const QImage withoutContent = platform::QtRasterizer::renderImage(*root, 320, 480, 0x222222);
        content.setVisible(true);
        for (int y = std::max(0, static_cast<int>(top)); y < std::min(480, static_cast<int>(bottom)); ++y)
            for (int x = 0; x < 320; ++x)
                if (picture.pixel(x, y) != withoutContent.pixel(x, y)) return y;
        return std::nullopt;
    }
};

// A page's text stays in the area above the dots: its title and, where there is room, all of it at
// first view; the rest, when it is longer, is reached by scrolling. Nothing of it is painted where the
// dots stand, nor under the share buttons.
TEST_P(CheckUpResultPagesRender, EveryPageShowsItsTextClearOfTheDots) {
    forEveryResultPage([&](const ShownPage& shown) {
        SCOPED_TRACE(shown.name);
        const auto& list = *shown.view.pageList();
        auto& scroller = *shown.page.scroller();
        auto& content = *shown.page.pageContent();
        const double areaBottom = globalBottom(scroller);
        const double dotsTop = list.localToGlobal({0, list.dotCentres().at(shown.index).second}).y - PagedList::dotSize() / 4;
        const double dotsBand = dotsTop - 4;
        EXPECT_LE(areaBottom, dotsBand);
        EXPECT_LE(globalBottom(list), shown.view.twitterButton()->localToGlobal({0, 0}).y);
        ASSERT_GE(content.numChildren(), 2u);
        const auto& title = dynamic_cast<const platform::Label&>(*content.getChildAt(0));
        EXPECT_TRUE(shownWhole(title));
        EXPECT_LE(globalBottom(title), areaBottom);
        for (size_t child = 1; child < content.numChildren(); ++child) {
            if (const auto* text = dynamic_cast<const platform::Label*>(content.getChildAt(child).get())) {
                EXPECT_TRUE(shownWhole(*text));
            }
        }

        const auto besideTheDots = rowPaintedBy(content, dotsBand, globalBottom(list));
        EXPECT_FALSE(besideTheDots) << "text painted beside the dots, in row " << *besideTheDots;

        const auto& last = dynamic_cast<const platform::UIComponent&>(*content.getChildAt(content.numChildren() - 1));
        if (globalBottom(last) > areaBottom) {
            scroller.setVerticalScrollPosition(scroller.maxVerticalScrollPosition());
            platform::UIComponent::validateNow();
            EXPECT_LE(globalBottom(last), areaBottom) << "the end of the text is out of reach";
            // Scrolled down, the title goes out at the page's top edge: nothing of it in the gap above.
            const auto abovePage = rowPaintedBy(content, 0, scroller.localToGlobal({0, 0}).y);
            EXPECT_FALSE(abovePage) << "text painted above the page, in row " << *abovePage;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CheckUpResultPagesRender, ::testing::ValuesIn(ScreensFixture::LANGUAGES),
                         ScreensFixture::languageName);

}  // namespace
}  // namespace screens_tests
