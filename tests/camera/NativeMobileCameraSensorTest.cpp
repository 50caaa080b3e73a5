/*
 * Checks a camera sensor that hands its work to FullCameraExtension, whose static functions call a
 * native extension by function name. A script stands in for the extension: it gives prepared
 * answers and records the calls. The order is to install the script, then call initExtension, then
 * use the sensor. The extension keeps its context in static state, so the fixture resets it around
 * each test.
 */
#include "extensions/FullCameraExtension.hpp"
#include "framework/devicesensors/SensorEvent.hpp"
#include "platform/camera/ScriptedExtensionContext.hpp"
#include "sensor/NativeMobileCameraSensor.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::NativeValue;
using platform::ScriptedExtensionContext;

namespace {

constexpr const char* EXTENSION_ID = "com.quarlix.native.FullCamera";

class NativeCamera : public ::testing::Test {
protected:
    void SetUp() override { FullCameraExtension::resetForTests(); }
    void TearDown() override {
        // Resets the static state and then installs an empty maker under the id, so that neither
        // the context nor the script reaches the next test.
        FullCameraExtension::resetForTests();
        platform::NativeExtensionContext::installExtension(EXTENSION_ID, {});
    }
    // The script is shared with the test, which can therefore change answers after initExtension
    // and read the recorded calls at the end.
    std::shared_ptr<ScriptedExtensionContext::Script> installScript() {
        auto script = std::make_shared<ScriptedExtensionContext::Script>();
        ScriptedExtensionContext::install(EXTENSION_ID, script);
        return script;
    }
};

TEST_F(NativeCamera, WithoutTheExtensionEveryOperationGivesItsFallbackAnswer) {
    FullCameraExtension::initExtension();
    EXPECT_FALSE(FullCameraExtension::getCamera());
    EXPECT_FALSE(FullCameraExtension::startCamera(230, 170, 20));
    FullCameraExtension::stopCamera();
    EXPECT_EQ(FullCameraExtension::getFrameBuffer(), nullptr);
    // A missing extension gives -1, whereas an extension that answers with something unusable
    // gives 0, as a later test shows.
    EXPECT_EQ(FullCameraExtension::currentFPS(), -1);
    EXPECT_FALSE(FullCameraExtension::isSupported());
    EXPECT_FALSE(FullCameraExtension::isFlashSupported());
    NativeMobileCameraSensor sensor;
    EXPECT_FALSE(sensor.connectCamera());
    EXPECT_EQ(sensor.name(), "native camera");
}

TEST_F(NativeCamera, CallsTheSixFunctionsByNameWithTheirArguments) {
    auto script = installScript();
    const auto frame = std::make_shared<const platform::ArgbBitmap>(64, 48);
    // Three kinds of answer count as yes in this test: the integer 1, the boolean true and a
    // non-empty string.
    script->answer("startCamera", int32_t{1});
    script->answer("getFrameBuffer", frame);
    script->answer("currentFPS", 29.5);
    script->answer("isSupported", true);
    script->answer("isFlashSupported", std::string("yes"));
    FullCameraExtension::initExtension();
    FullCameraExtension::initExtension();  // a second call keeps the first context

    NativeMobileCameraSensor sensor;
    ASSERT_TRUE(sensor.connectCamera());
    sensor.startVideoCapture(230, 170, 20);
    // Compares the pointers, so the sensor has to pass on the very frame of the extension and not
    // a copy.
    EXPECT_EQ(sensor.getVideoFrame(), frame);
    EXPECT_EQ(sensor.currentFPS(), 29.5);
    sensor.stopVideoCapture();
    EXPECT_TRUE(FullCameraExtension::isSupported());
    EXPECT_TRUE(FullCameraExtension::isFlashSupported());

    std::vector<std::string> names;
    for (const auto& call : script->calls) names.push_back(call.functionName);
    // The whole list is compared, so connectCamera and the second initExtension must not call any
    // function of the extension.
    EXPECT_EQ(names, (std::vector<std::string>{"startCamera", "getFrameBuffer", "currentFPS", "stopCamera",
                                               "isSupported", "isFlashSupported"}));
    EXPECT_EQ(script->calls[0].arguments, (std::vector<NativeValue>{int32_t{230}, int32_t{170}, int32_t{20}}));
}

TEST_F(NativeCamera, AnswersOfTheWrongKindBecomeNoneOrZero) {
    auto script = installScript();
    FullCameraExtension::initExtension();
    // Text is not parsed, so "30" gives 0; NaN and infinity give 0 as well, while an integer is
    // accepted as a rate.
    const std::vector<std::pair<NativeValue, double>> rates = {
        {std::string("30"), 0}, {NativeValue{}, 0}, {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), 0}, {int32_t{15}, 15}};
    for (const auto& [answer, expected] : rates) {
        script->answer("currentFPS", answer);
        EXPECT_EQ(FullCameraExtension::currentFPS(), expected);
    }
    // A value that is no bitmap and a bitmap without pixels both end as nullptr, so a caller has
    // one case to check.
    for (const NativeValue& answer : {NativeValue{true}, NativeValue{std::make_shared<const platform::ArgbBitmap>()}}) {
        script->answer("getFrameBuffer", answer);
        EXPECT_EQ(FullCameraExtension::getFrameBuffer(), nullptr);
    }
    script->answer("startCamera", 0.0);
    EXPECT_FALSE(FullCameraExtension::startCamera(230, 170, 20));
}

// No loop runs in this test, so the event has to be sent inside authorizeCamera itself.
// setMotionLevel leaves the sensor without an activity listener.
TEST_F(NativeCamera, AuthorisesBeforeReturningAndSendsNoActivity) {
    NativeMobileCameraSensor sensor;
    int authorised = 0;
    sensor.addEventListener(SensorEvent::AUTHORIZED, [&](const platform::Event&) { ++authorised; });
    sensor.authorizeCamera();
    EXPECT_EQ(authorised, 1);
    sensor.setMotionLevel(25, 2000);
    EXPECT_FALSE(sensor.hasEventListener("activity"));
}

}  // namespace
