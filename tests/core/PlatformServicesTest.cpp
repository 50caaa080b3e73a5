// What the platform services promise whatever their backend.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/services/RecordingUrlOpener.hpp"
#include "platform/services/TraceAnalytics.hpp"
#include "platform/trace/Trace.hpp"

namespace core_tests {
namespace {

// For the cases that look only at whether the call is refused.
void ignored(bool) {}

TEST(UrlOpener, OpensOnlyWebAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://play.google.com/store/apps/details?id=com.quarlix.tembrel", true},
        {"HTTP://www.example.com", true},
        {"http://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"", false},
    };
    // Accepted addresses are answered through the loop, so there has to be a runtime.
    platform::VirtualRuntime runtime;
    platform::RecordingUrlOpener browser;
    for (const auto& [url, opened] : cases) {
        if (opened) {
            EXPECT_NO_THROW(browser.openURL(url, ignored)) << url;
        } else {
            EXPECT_THROW(browser.openURL(url, ignored), platform::PlatformError) << url;
        }
    }
    // Only the two accepted addresses are recorded; a refused one throws and leaves no entry.
    EXPECT_EQ(browser.opened().size(), 2u);
}

// The mail program takes the mailto: addresses the application builds, and nothing else.
TEST(UrlOpener, OpensOnlyMailtoAddressesInTheMailProgram) {
    platform::VirtualRuntime runtime;
    platform::RecordingUrlOpener opener;
    std::vector<bool> outcomes;
    const auto record = [&outcomes](bool opened) { outcomes.push_back(opened); };
    opener.openMailAddress("mailto:?subject=Tembrel&body=Hello", record);
    for (const char* refused : {"https://www.example.com", "file:///etc/passwd", "MAILTO:x@example.com", ""})
        EXPECT_THROW(opener.openMailAddress(refused, record), platform::PlatformError) << refused;
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"mailto:?subject=Tembrel&body=Hello"});
    opener.missing = true;
    opener.openMailAddress("mailto:?subject=Tembrel", record);
    // Success and failure both wait for the loop, so a caller is not called back from within its
    // own call. The four refusals above add no outcome, as they have already thrown.
    EXPECT_THAT(outcomes, ::testing::IsEmpty());
    runtime.runUntilIdle();
    EXPECT_THAT(outcomes, ::testing::ElementsAre(true, false));
}

// An address read from a file cannot write a line of its own into the error.
TEST(UrlOpener, ARefusedAddressStandsEscapedInTheError) {
    platform::RecordingUrlOpener opener;
    // Control characters come out as \x and two hex digits: \n as \x0a, \r as \x0d. The message so
    // stays on one line, with the address between quotes.
    const std::pair<std::function<void()>, std::string> refusals[] = {
        {[&opener] { opener.openURL("file:///etc/passwd\ntembrel: opened", ignored); },
         "not a web address: \"file:///etc/passwd\\x0atembrel: opened\""},
        {[&opener] { opener.openMailAddress("https://example.org\r\nopened", ignored); },
         "not a mailto: address: \"https://example.org\\x0d\\x0aopened\""},
    };
    for (const auto& [open, error] : refusals) {
        try {
            open();
            // Reached only if the call returned, which means that the address was accepted.
            ADD_FAILURE() << "not refused: " << error;
        } catch (const platform::PlatformError& refusal) {
            EXPECT_EQ(refusal.what(), error);
        }
    }
}

// A browser that answers once its opener is gone tells no one: the caller may be gone too.
TEST(UrlOpener, NoOutcomeComesOnceTheOpenerIsGone) {
    platform::VirtualRuntime runtime;
    int told = 0;
    {
        platform::RecordingUrlOpener browser;
        // The answer is still waiting in the loop when the block ends and the opener is destroyed.
        // The counter outlives both, so a late answer would show in it.
        browser.openURL("https://www.example.com", [&told](bool) { ++told; });
    }
    runtime.runUntilIdle();
    EXPECT_EQ(told, 0);
}

TEST(UrlOpener, TheLatestInstalledIsCurrentUntilItGoes) {
    // Holds only if no earlier test has left an opener installed.
    EXPECT_FALSE(platform::UrlOpener::hasCurrent());
    EXPECT_THROW(platform::UrlOpener::current(), platform::PlatformError);
    platform::RecordingUrlOpener outer;
    {
        // Openers nest: constructing one puts it in front, and destroying it brings back the one
        // before.
        platform::RecordingUrlOpener inner;
        EXPECT_EQ(&platform::UrlOpener::current(), &inner);
    }
    EXPECT_EQ(&platform::UrlOpener::current(), &outer);
}

TEST(TraceAnalytics, TracesSessionsAndEventsButNeverTheKey) {
    std::vector<std::string> lines;
    platform::Trace::setSink([&lines](const std::string& line) { lines.push_back(line); });
    platform::TraceAnalytics analytics;
    analytics.startSession("SECRETKEY00000000000");
    analytics.logEvent("MeasureAttempted");
    analytics.endSession();
    // The sink refers to the local list, so it is taken out before an ASSERT can leave the test.
    platform::Trace::setSink({});

    ASSERT_EQ(lines.size(), 3u);
    // Only the start of the key is searched for, so tracing a shortened key fails as well.
    for (const auto& line : lines) EXPECT_EQ(line.find("SECRETKEY"), std::string::npos) << line;
    EXPECT_NE(lines[1].find("MeasureAttempted"), std::string::npos);
}

}  // namespace
}  // namespace core_tests
