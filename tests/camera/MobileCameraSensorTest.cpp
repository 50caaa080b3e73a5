/*
 * Drives the mobile and the web camera sensor with a synthetic camera on a virtual loop, where
 * time passes and queued answers arrive only when the test advances the runtime or runs it idle. A
 * test names the default camera first, connects the sensor, then starts the capture; frames, rates
 * and events follow from the time it lets pass. The two sensors differ in what the tests fix: the
 * mobile one authorises at once and drops its video on a stop, the web one answers from the
 * permission status and keeps its video.
 */
#include "framework/devicesensors/SensorEvent.hpp"
#include "framework/toolbox/imageprocessing/BitmapImage.hpp"
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "healthsensors/veltrin/sensors/WebCameraSensor.hpp"
#include "platform/camera/SyntheticCamera.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "support/DefaultCamera.hpp"

#include <gtest/gtest.h>

using platform::SyntheticCamera;
using platform::VirtualRuntime;

namespace {

// Each test names the default camera of the runtime and forgets it afterwards.
class RuntimeCameraSensor : public ::testing::Test {
protected:
    // Has to come before connectCamera, which otherwise finds no camera. The fixture holds the
    // registration, so it lasts for the whole test body.
    void useCamera(std::shared_ptr<platform::Camera> camera) {
        _defaultCamera = std::make_unique<testing_support::DefaultCamera>(std::move(camera));
    }

    VirtualRuntime runtime;

private:
    // Declared after the runtime and therefore destroyed before it.
    std::unique_ptr<testing_support::DefaultCamera> _defaultCamera;
};

// No useCamera here, so the connection fails, and the later calls have to be harmless and give
// null, zero or an empty name.
TEST_F(RuntimeCameraSensor, WithoutACameraConnectionFailsAndNothingElseHappens) {
    MobileCameraSensor sensor;
    EXPECT_FALSE(sensor.connectCamera());
    sensor.startVideoCapture(230, 170, 20);
    sensor.setMotionLevel(25, 2000);
    EXPECT_EQ(sensor.video(), nullptr);
    EXPECT_EQ(sensor.getVideoFrame(), nullptr);
    EXPECT_EQ(sensor.currentFPS(), 0);
    EXPECT_EQ(sensor.name(), "");
}

TEST_F(RuntimeCameraSensor, CapturesAtTheAskedRateAndDrawsFramesOfTheVideoSize) {
    auto camera = std::make_shared<SyntheticCamera>();
    useCamera(camera);
    MobileCameraSensor sensor;
    ASSERT_TRUE(sensor.connectCamera());
    EXPECT_EQ(sensor.name(), "Synthetic camera");
    EXPECT_EQ(sensor.getVideoFrame(), nullptr);  // not capturing
    sensor.startVideoCapture(230, 170, 20);
    EXPECT_EQ(camera->width(), 230);
    EXPECT_EQ(camera->fps(), 20);
    EXPECT_EQ(camera->bandwidth(), 0);
    EXPECT_EQ(camera->quality(), 100);
    EXPECT_EQ(sensor.getVideoFrame(), nullptr);  // no frame captured yet
    // One second at the asked 20 frames per second; until the loop moves, a started capture still
    // has no frame to give.
    runtime.advance(1000);
    EXPECT_DOUBLE_EQ(sensor.currentFPS(), 20);
    auto frame = sensor.getVideoFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width(), 230);
    EXPECT_EQ(frame->height(), 170);
    // Both sides are truncated to whole levels, so the fraction of the camera's colour does not
    // matter.
    EXPECT_EQ(BitmapImage(*frame).averageRed(), static_cast<uint32_t>(camera->currentColour().red));
    // A frame still held is never drawn over; one let go is reused.
    const platform::ArgbBitmap* held = frame.get();
    EXPECT_NE(sensor.getVideoFrame().get(), held);
    frame.reset();
    // The returned pointer is a temporary that lets go of the frame at the end of this statement,
    // which frees the buffer for the next call. The raw address is only compared, never read.
    const platform::ArgbBitmap* first = sensor.getVideoFrame().get();
    EXPECT_EQ(sensor.getVideoFrame().get(), first);
}

TEST_F(RuntimeCameraSensor, StopDropsTheVideoAndAStartShowsTheCameraInANewOne) {
    auto camera = std::make_shared<SyntheticCamera>();
    useCamera(camera);
    MobileCameraSensor sensor;
    ASSERT_TRUE(sensor.connectCamera());
    sensor.startVideoCapture(230, 170, 20);
    const platform::Video* first = sensor.video();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->camera(), camera);
    sensor.stopVideoCapture();
    EXPECT_EQ(sensor.video(), nullptr);
    EXPECT_FALSE(camera->capturing());
    sensor.startVideoCapture(230, 170, 20);
    // The new video is not compared with the first by address, since a freed address can be handed
    // out again.
    ASSERT_NE(sensor.video(), nullptr);
    EXPECT_EQ(sensor.video()->camera(), camera);
    EXPECT_TRUE(camera->capturing());
}

TEST_F(RuntimeCameraSensor, SetModeKeepsSizeByDefaultAndTruncatesSizes) {
    auto camera = std::make_shared<SyntheticCamera>();
    useCamera(camera);
    MobileCameraSensor sensor;
    sensor.setMode(230, 170, 20);  // before connection: nothing to set
    ASSERT_TRUE(sensor.connectCamera());
    // The fractions are cut, not rounded: 230.9 gives 230.
    sensor.setMode(230.9, 170.2, 24, false);
    EXPECT_EQ(camera->width(), 230);
    EXPECT_EQ(camera->height(), 170);
    EXPECT_EQ(camera->fps(), 24);
}

TEST_F(RuntimeCameraSensor, AuthorisesAtOnceAndPassesActivityOnFromSetMotionLevel) {
    auto camera = std::make_shared<SyntheticCamera>();
    camera->moveFinger(1000, 1300);
    useCamera(camera);
    MobileCameraSensor sensor;
    std::vector<std::string> events;
    sensor.addEventListener(SensorEvent::AUTHORIZED, [&](const platform::Event& e) { events.push_back(e.type()); });
    sensor.addEventListener(platform::ActivityEvent::ACTIVITY, [&](const platform::Event& e) {
        // The cast relies on this listener being registered for the ACTIVITY type alone.
        events.push_back(static_cast<const platform::ActivityEvent&>(e).activating() ? "moving" : "still");
    });
    ASSERT_TRUE(sensor.connectCamera());
    sensor.authorizeCamera();
    EXPECT_EQ(events, std::vector<std::string>{"Authorized"});  // before the call returned
    sensor.startVideoCapture(230, 170, 20);
    sensor.setMotionLevel(25, 500);
    sensor.setMotionLevel(25, 500);  // the listener is added once
    EXPECT_EQ(camera->motionLevel(), 25);
    // Long enough for the finger's move and then the 500 ms time-out, so that the end of the
    // motion is reported too. A listener added twice would have recorded each change twice.
    runtime.advance(3000);
    EXPECT_EQ(events, (std::vector<std::string>{"Authorized", "moving", "still"}));
}

TEST_F(RuntimeCameraSensor, WebCameraKeepsItsVideoAndAnswersFromThePermissionStatus) {
    auto camera = std::make_shared<SyntheticCamera>();
    useCamera(camera);
    WebCameraSensor sensor;
    std::vector<std::string> answers;
    for (const auto& type : {SensorEvent::AUTHORIZED, SensorEvent::NOTAUTHORIZED}) {
        sensor.addEventListener(type, [&](const platform::Event& e) { answers.push_back(e.type()); });
    }
    sensor.authorizeCamera();
    EXPECT_EQ(answers, std::vector<std::string>{"Not_Authorized"});  // no camera connected
    ASSERT_TRUE(sensor.connectCamera());
    sensor.authorizeCamera();
    EXPECT_EQ(answers.back(), "Authorized");  // a camera already permitted sends no status

    // The sensor counts as muted at once, but the answer to authorizeCamera waits for the loop:
    // the count stays at 2 until runUntilIdle.
    camera->answerPermissionWith(false);
    EXPECT_TRUE(sensor.isMuted());
    sensor.authorizeCamera();
    EXPECT_EQ(answers.size(), 2u);  // the prompt answers later
    runtime.runUntilIdle();
    EXPECT_EQ(answers.back(), "Not_Authorized");
    camera->answerPermissionWith(true);
    sensor.authorizeCamera();
    runtime.runUntilIdle();
    EXPECT_EQ(answers.back(), "Authorized");
    camera->requestPermission();  // the same status again is not a new answer
    runtime.runUntilIdle();
    // The four are the refusal without a camera, the immediate grant, the refusal from the prompt
    // and the grant that followed.
    EXPECT_EQ(answers.size(), 4u);

    sensor.startVideoCapture(230, 170, 20);
    const platform::Video* video = sensor.video();
    sensor.stopVideoCapture();
    // A stop ends the capture of the camera but leaves the same video object in place, so a
    // pointer to it stays good over a stop and a new start.
    EXPECT_EQ(sensor.video(), video);
    EXPECT_FALSE(camera->capturing());
    sensor.startVideoCapture(230, 170, 20);
    EXPECT_EQ(sensor.video(), video);
    EXPECT_TRUE(camera->capturing());
}

}  // namespace
