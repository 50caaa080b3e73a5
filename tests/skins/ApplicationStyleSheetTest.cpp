// The application's style sheet declares every style the package's pages name.
#include "skins/ApplicationStyleSheet.hpp"

#include "platform/views/StyleSheet.hpp"
#include "support/ShippedMarkup.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationStyleSheet, DeclaresEveryStyleTheShippedPagesName) {
    auto& sheet = platform::StyleSheet::application();
    sheet.reset();
    ApplicationStyleSheet::apply();
    const auto named = testing_support::ShippedMarkup::styleNames();
    for (const auto& name : {"mainTitleHelp", "bodyTextArea", "historyButton"}) EXPECT_TRUE(named.count(name)) << name;
    for (const auto& [name, file] : named) EXPECT_TRUE(sheet.declares(name)) << name << " named in " << file;
    // The page dots of the paged lists.
    EXPECT_FALSE(std::holds_alternative<std::monostate>(sheet.getStyle("PagedList", "selectionColor")));
    sheet.reset();
}

}  // namespace
