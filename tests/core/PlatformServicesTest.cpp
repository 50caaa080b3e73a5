// What the platform services promise whatever their backend.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/services/RecordingUrlOpener.hpp"
#include "platform/services/TraceAnalytics.hpp"
#include "platform/trace/Trace.hpp"

namespace core_tests {
namespace {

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
    platform::RecordingUrlOpener browser;
    for (const auto& [url, opened] : cases) {
        if (opened) {
            EXPECT_NO_THROW(browser.openURL(url)) << url;
        } else {
            EXPECT_THROW(browser.openURL(url), platform::PlatformError) << url;
        }
    }
    EXPECT_EQ(browser.opened().size(), 2u);
}

// The mail program takes the mailto: addresses the application builds, and nothing else.
TEST(UrlOpener, OpensOnlyMailtoAddressesInTheMailProgram) {
    platform::RecordingUrlOpener opener;
    EXPECT_TRUE(opener.openMailAddress("mailto:?subject=Tembrel&body=Hello"));
    for (const char* refused : {"https://www.example.com", "file:///etc/passwd", "MAILTO:x@example.com", ""})
        EXPECT_THROW(opener.openMailAddress(refused), platform::PlatformError) << refused;
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"mailto:?subject=Tembrel&body=Hello"});
    opener.missing = true;
    EXPECT_FALSE(opener.openMailAddress("mailto:?subject=Tembrel"));
}

TEST(UrlOpener, TheLatestInstalledIsCurrentUntilItGoes) {
    EXPECT_FALSE(platform::UrlOpener::hasCurrent());
    EXPECT_THROW(platform::UrlOpener::current(), platform::PlatformError);
    platform::RecordingUrlOpener outer;
    {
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
    platform::Trace::setSink({});

    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) EXPECT_EQ(line.find("SECRETKEY"), std::string::npos) << line;
    EXPECT_NE(lines[1].find("MeasureAttempted"), std::string::npos);
}

}  // namespace
}  // namespace core_tests
