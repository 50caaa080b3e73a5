// The application's links, handed to the desktop's opener, and told in an alert where it cannot open them.
#include "helpers/LinkOpener.hpp"

#include "ScreensFixture.hpp"
#include "platform/services/DesktopUrlOpener.hpp"
#include "platform/services/RecordingNativeAlert.hpp"
#include "platform/services/RecordingUrlOpener.hpp"
#include "platform/trace/Trace.hpp"
#include "support/FakeOpener.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace screens_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LinkOpenerTest : public ::testing::Test {
protected:
    ScreensFixture app;
    platform::RecordingNativeAlert alert;
};

// A fresh desktop often has no browser set up: its opener fails, and the alert follows its end.
TEST_F(LinkOpenerTest, ALinkTheDesktopsOpenerFailsToOpenIsToldOnceTheOpenerHasEnded) {
    const std::string link = "https://shop.example.org/tembrel";
    for (const auto& [ending, fails] : {std::pair{"exit 0", false}, std::pair{"exit 1", true}}) {
        SCOPED_TRACE(ending);
        testing_support::FakeOpener fake(ending);
        platform::DesktopUrlOpener opener(fake.program());
        const size_t alertsBefore = alert.shown().size();
        LinkOpener::open(link);
        EXPECT_EQ(alert.shown().size(), alertsBefore);
        ASSERT_TRUE(fake.runUntilEnded(app.runtime, 1));
        EXPECT_THAT(fake.starts(), ElementsAre(ElementsAre(link)));
        EXPECT_EQ(alert.shown().size(), alertsBefore + (fails ? 1 : 0));
    }
    ASSERT_EQ(alert.shown().size(), 1u);
    EXPECT_EQ(alert.shown()[0].id, LinkOpener::ALERT_ID);
    EXPECT_EQ(alert.shown()[0].title, "Link");
    EXPECT_EQ(alert.shown()[0].message, "The link could not be opened: no web browser is available.\n" + link);
}

// A link read from a translation file that is no web address goes nowhere, and cannot write a line of
// its own into the trace.
TEST_F(LinkOpenerTest, ALinkThatIsNoWebAddressIsLeftUnopenedAndTracedEscaped) {
    platform::RecordingUrlOpener browser;
    std::vector<std::string> trace;
    platform::Trace::setSink([&trace](const std::string& line) { trace.push_back(line); });
    LinkOpener::open("file:///etc/passwd\nerror: forged");
    app.settle();
    platform::Trace::setSink({});
    EXPECT_THAT(browser.opened(), IsEmpty());
    EXPECT_THAT(alert.shown(), IsEmpty());
    EXPECT_THAT(trace, ElementsAre("error: not a web address, left unopened: file:///etc/passwd\\x0aerror: forged"));
}

}  // namespace
}  // namespace screens_tests
