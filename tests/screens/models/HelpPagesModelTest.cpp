// The help pages: the guidelines merged after the first flagged help page, optional pages, and the
// list built once from the shipped documents.
#include "models/HelpPagesModel.hpp"

#include "ScreensFixture.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace screens_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Pages named by their first text; "*" flags the insertion point, "?" marks the page optional.
PagedListRecords pages(const std::vector<std::string>& names) {
    // The names go into the markup unescaped, so they must be free of XML's special characters.
    // Their "*" and "?" stay part of the text, which is why expected lists show them too.
    std::string markup = "<pages>";
    for (const auto& name : names)
        markup += std::string("<page") + (name.find('*') != std::string::npos ? " isConsolePageInsertAfter=\"true\"" : "") +
                  (name.find('?') != std::string::npos ? " isOptionnal=\"true\"" : "") +
                  "><elements><element type=\"text\">" + name + "</element></elements></page>";
    const auto document = platform::XmlDocument::parse(markup + "</pages>");
    return pagedListRecordsOf(document->root().children("page"));
}

std::vector<std::string> names(const PagedListRecords& records) {
    std::vector<std::string> result;
    // A page is recognised by the data of its first element; a page without elements makes at()
    // throw.
    for (const auto& record : records) result.push_back(record->elementsList.at(0).data);
    return result;
}

TEST(HelpPagesModel, GuidelinesGoAfterTheFirstFlaggedHelpPage) {
    const auto guidelines = pages({"G1", "G2?"});
    // Only the help pages and the optional switch vary; the two guidelines, the second of them
    // optional, stay the same.
    const auto merged = [&](const std::vector<std::string>& help, bool optional) {
        return names(HelpPagesModel::mergedPages(pages(help), guidelines, optional));
    };
    EXPECT_THAT(merged({"A", "B*", "C"}, true), ElementsAre("A", "B*", "G1", "G2?", "C"));
    // With two flagged pages, the guidelines go in once, after the first.
    EXPECT_THAT(merged({"A*", "B*", "C"}, true), ElementsAre("A*", "G1", "G2?", "B*", "C"));
    // With optional pages off, "B*?" itself is dropped but still marks the place, so G1 follows A.
    // G2 is optional and goes as well.
    EXPECT_THAT(merged({"A", "B*?", "C"}, false), ElementsAre("A", "G1", "C"));
    // With no help pages at all the guidelines form the list, whereas help pages without a flag,
    // as in the next case, keep them out.
    EXPECT_THAT(merged({}, true), ElementsAre("G1", "G2?"));
    EXPECT_THAT(merged({"A", "B"}, true), ElementsAre("A", "B"));
}

TEST(HelpPagesModel, SetUpListsTheShippedPagesOnceTheGuidelinesHaveLoaded) {
    ScreensFixture app;
    auto& model = HelpPagesModel::getInstance();
    int changes = 0;
    model.notifier()->addEventListener(HelpPagesModel::COLLECTION_CHANGE, [&](const platform::Event&) { ++changes; });
    model.setUp(true);
    // setUp only starts the loading; the list stays empty until the application has settled.
    EXPECT_THAT(model.pagesList(), IsEmpty());
    app.settle();
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(names(model.pagesList()),
                ElementsAre("Welcome to Tembrel", "Taking a measure", "Place your finger", "Keep still", "Light",
                            "If the measure fails", "Check up and history", "Your settings"));
    // The second call asks for fewer pages, yet neither a change event nor a shorter list follows:
    // once built, the list stays.
    model.setUp(false);
    app.settle();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model.pagesList().size(), 8u);
    // The model is a singleton, and its finished list would otherwise carry over into the next
    // test.
    HelpPagesModel::resetForTests();
}

TEST(HelpPagesModel, OptionalGuidelinesStayOutUnlessAsked) {
    ScreensFixture app;
    auto& model = HelpPagesModel::getInstance();
    // The default leaves optional pages out, which makes seven pages against the eight of the test
    // above.
    model.setUp();
    app.settle();
    EXPECT_EQ(model.pagesList().size(), 7u);
    HelpPagesModel::resetForTests();
}

}  // namespace
}  // namespace screens_tests
