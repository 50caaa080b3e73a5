// The help screen: the merged pages with their titles, and the first page again after leaving.
#include "views/HelpView.hpp"

#include "TabsFixture.hpp"
#include "components/pagedList/PagedList.hpp"
#include "platform/views/Group.hpp"
#include "platform/views/Label.hpp"
#include "renderers/HelpPageContentRenderer.hpp"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

// Opens the help tab in the navigation of the shared fixture, scrolls the page list sideways, then
// leaves for another tab and returns to check that the list is back at its start.
class HelpViewTest : public TabsFixture {
protected:
    HelpViewTest() { showTabs(Tabs::HELP, [] { return std::make_shared<HelpView>(); }); }
};

TEST_F(HelpViewTest, ShowsTheHelpPagesWithTheGuidelinesAndStartsAgainOnTheFirst) {
    const auto view = open<HelpView>(Tabs::HELP);
    ASSERT_TRUE(view);
    EXPECT_TRUE(ApplicationGlobalModel::getInstance().quitOnBackButton());
    auto& list = *view->pageList();
    EXPECT_EQ(list.length(), 8u);
    const auto first = std::dynamic_pointer_cast<HelpPageContentRenderer>(list.rendererAt(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pageTitle()->text(), "Welcome to Tembrel");
    EXPECT_EQ(first->pageContent()->numChildren(), 1u);

    // Pages lie side by side, one list width each, so an offset of two widths brings index 2, the
    // third page, into view; `settle()` comes before its renderer is asked for.
    list.setScrollPosition(list.layoutWidth() * 2);
    settle();
    const auto third = std::dynamic_pointer_cast<HelpPageContentRenderer>(list.rendererAt(2));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->pageTitle()->text(), "Place your finger");
    tabs().setSelectedIndex(Tabs::SETTINGS);
    settle();
    EXPECT_FALSE(ApplicationGlobalModel::getInstance().quitOnBackButton());
    // `list` still belongs to the view of the first opening, so this checks that same list.
    open<HelpView>(Tabs::HELP);
    EXPECT_EQ(list.scrollPosition(), 0);
}

}  // namespace
}  // namespace screens_tests
