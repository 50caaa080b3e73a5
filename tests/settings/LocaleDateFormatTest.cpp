// The birth date as the device's language writes it, and the store page address of the deployment.
#include "DeploymentSettings.hpp"
#include "platform/locale/LocaleDateFormat.hpp"
#include "platform/views/DateSpinner.hpp"

#include <gtest/gtest.h>

namespace {

// Compares day and month texts with written-out results in several languages, then reads the store
// page address through DeploymentSettings, from the real deployment and from small documents made
// here.
TEST(LocaleDateFormat, WritesTheLocalDayInTheLanguageGiven) {
    const struct {
        const char* locale;
        const char* written;
    } cases[] = {
        {"en", "Dec 26, 1991"},
        {"fr", "26 déc. 1991"},
        {"de", "26.12.1991"},
        {"zh-CN", "1991年12月26日"},
    };
    // Late in the evening, local time: the day stays the local one whatever the zone.
    const double evening = platform::DateSpinner::dateOf(1991, 12, 26) + 23.5 * 3600 * 1000;
    for (const auto& c : cases) EXPECT_EQ(platform::LocaleDateFormat::formatDay(evening, c.locale), c.written) << c.locale;
}

TEST(LocaleDateFormat, NamesTheMonthsInTheLanguageGiven) {
    EXPECT_EQ(platform::LocaleDateFormat::shortMonthNames("en")[0], "Jan");
    // The list starts at 0, so December is 11 here, although dateOf takes it as month 12.
    EXPECT_EQ(platform::LocaleDateFormat::shortMonthNames("en")[11], "Dec");
    EXPECT_EQ(platform::LocaleDateFormat::shortMonthNames("fr")[1], "févr.");
    EXPECT_EQ(platform::LocaleDateFormat::shortMonthNames("de")[2], "Mär");
}

TEST(DeploymentSettings, TakesTheStoreDeveloperPageOnlyAsAWebAddress) {
    // rfind with position 0 tries a match at the start alone, so a result of 0 means that the
    // address begins with https.
    EXPECT_EQ(DeploymentSettings::load().storeDeveloperPage.rfind("https://", 0), 0u);
    // The address goes into the markup unescaped, so a sample must not contain an ampersand or a
    // less-than sign.
    const auto page = [](const std::string& address) {
        return DeploymentSettings::parse("<deploymentSettings><storeDeveloperPage>" + address +
                                         "</storeDeveloperPage></deploymentSettings>")
            .storeDeveloperPage;
    };
    EXPECT_EQ(page("https://store.example.com/store/apps/developer?id=Quarlix"),
              "https://store.example.com/store/apps/developer?id=Quarlix");
    // A refused address comes back as an empty string, the same result as for an element left
    // empty.
    EXPECT_EQ(page("javascript:alert(1)"), "");
    EXPECT_EQ(page(""), "");
}

}  // namespace
