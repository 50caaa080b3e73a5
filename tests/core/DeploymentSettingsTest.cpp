// The deployment settings file: values checked, a bad one switched off without being written out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DeploymentSettings.hpp"
#include "platform/trace/Trace.hpp"

namespace core_tests {
namespace {

// The values go in unescaped, so a case must not hold < or &: the file would then be rejected as
// XML and not for its value.
std::string settingsFile(const std::string& facebookAppId, const std::string& analyticsApiKey,
                         const std::string& server = "https://www.example.com/") {
    return "<deploymentSettings><storeId>com.quarlix.tembrel</storeId><facebookAppId>" + facebookAppId +
           "</facebookAppId><analyticsApiKey>" + analyticsApiKey + "</analyticsApiKey><sharePictureServer>" + server +
           "</sharePictureServer></deploymentSettings>";
}

class TraceCapture {
public:
    // The sink is global and holds this object's address, so the destructor has to take it out
    // before the lines are gone.
    TraceCapture() {
        platform::Trace::setSink([this](const std::string& line) { lines += line + "\n"; });
    }
    ~TraceCapture() { platform::Trace::setSink({}); }
    std::string lines;
};

TEST(DeploymentSettings, ReadsTheShippedFile) {
    const auto settings = DeploymentSettings::load();
    EXPECT_EQ(settings.storeId, "com.quarlix.tembrel");
    // The shipped identifiers are checked for their form only, so they can change without touching
    // this test.
    EXPECT_TRUE(DeploymentSettings::isFacebookAppId(settings.facebookAppId));
    EXPECT_TRUE(DeploymentSettings::isAnalyticsApiKey(settings.analyticsApiKey));
    EXPECT_TRUE(settings.sharePictureServer.rfind("https://", 0) == 0);
    EXPECT_TRUE(settings.shopAddress.rfind("https://", 0) == 0);
}

TEST(DeploymentSettings, KeepsWellFormedValuesAndDropsTheTrailingSlashOfTheServer) {
    // Well formed here means 15 digits for the Facebook id, and 20 capitals and digits for the
    // analytics key.
    const auto settings = DeploymentSettings::parse(settingsFile("123456789012345", "ABCDEFGHIJ0123456789"));
    EXPECT_EQ(settings.facebookAppId, "123456789012345");
    EXPECT_EQ(settings.analyticsApiKey, "ABCDEFGHIJ0123456789");
    EXPECT_EQ(settings.sharePictureServer, "https://www.example.com");
}

TEST(DeploymentSettings, SwitchesAMalformedValueOffAndNeverTracesIt) {
    struct Case {
        const char* facebookAppId;
        const char* analyticsApiKey;
        const char* server;
    };
    // Each row breaks all three values in another way. The ids have 14 digits, 16 digits, and 14
    // digits with a letter; the keys have small letters, 19 characters, and a 21st character that
    // is a punctuation mark; the servers have a wrong scheme twice and then nothing at all.
    const Case cases[] = {
        {"12345678901234", "abcdefghij0123456789", "ftp://www.example.com"},
        {"1234567890123456", "ABCDEFGHIJ012345678", "javascript:alert(1)"},
        {"12345678901234x", "ABCDEFGHIJ0123456789!", ""},
    };
    for (const auto& c : cases) {
        TraceCapture trace;
        const auto settings = DeploymentSettings::parse(settingsFile(c.facebookAppId, c.analyticsApiKey, c.server));
        EXPECT_EQ(settings.facebookAppId, "") << c.facebookAppId;
        EXPECT_EQ(settings.analyticsApiKey, "") << c.analyticsApiKey;
        EXPECT_EQ(settings.sharePictureServer, "") << c.server;
        // The server is not searched for in this way: it is empty in the last row, and an empty
        // string is found in any text.
        EXPECT_EQ(trace.lines.find(c.analyticsApiKey), std::string::npos);
        EXPECT_EQ(trace.lines.find(c.facebookAppId), std::string::npos);
    }
}

TEST(DeploymentSettings, AFileThatIsNoXmlGivesEmptySettings) {
    TraceCapture trace;
    // The elements are never closed. The parser reports this in the trace and returns empty
    // settings instead of throwing.
    const auto settings = DeploymentSettings::parse("<deploymentSettings><storeId>");
    EXPECT_EQ(settings.storeId, "");
    EXPECT_NE(trace.lines.find("not well-formed"), std::string::npos);
}

}  // namespace
}  // namespace core_tests
