/*
 * Runs the synthetic camera on a virtual clock and checks the time, number and colour of its
 * frames. A camera delivers frames while a Video has it attached; the tests advance the clock,
 * then read the current colour or draw the frame through the Video. Finger, motion and permission
 * are scripted beforehand and observed through the colour or through event listeners. Because the
 * runtime is virtual, the expected times are exact.
 */
#include "platform/camera/ActivityEvent.hpp"
#include "platform/camera/StatusEvent.hpp"
#include "platform/camera/SyntheticCamera.hpp"
#include "platform/camera/Video.hpp"
#include "platform/runtime/VirtualRuntime.hpp"

#include "framework/toolbox/imageprocessing/BitmapImage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using platform::ArgbBitmap;
using platform::SyntheticCamera;
using platform::Video;
using platform::VirtualRuntime;

namespace {

TEST(SyntheticCamera, CapturesOnlyWhileAVideoShowsItAtTheModeRate) {
    VirtualRuntime runtime;
    auto camera = std::make_shared<SyntheticCamera>();
    camera->setMode(230, 170, 20);
    runtime.advance(1000);
    EXPECT_EQ(camera->framesDelivered(), 0u);
    ArgbBitmap frame(230, 170);
    EXPECT_FALSE(camera->drawFrame(frame));
    {
        // The inner scope ends the capture: destroying the Video is what stops the camera, with no
        // explicit detach.
        Video video(230, 170);
        video.attachCamera(camera);
        EXPECT_TRUE(camera->capturing());
        runtime.advance(2000);  // frames at 1007, 1057, ... 2957
        // At 20 frames a second they are 50 ms apart, so (2957 - 1007) / 50 + 1 = 40. The second
        // that passed before the video was attached adds none.
        EXPECT_EQ(camera->framesDelivered(), 40u);
        EXPECT_DOUBLE_EQ(camera->currentFPS(), 20);
        EXPECT_TRUE(video.draw(frame));
    }
    EXPECT_FALSE(camera->capturing());
    runtime.advance(1000);
    EXPECT_EQ(camera->framesDelivered(), 40u);
    EXPECT_EQ(camera->currentFPS(), 0);
}

TEST(SyntheticCamera, FramesCarryThePulseOnTheFingerColour) {
    VirtualRuntime runtime;
    SyntheticCamera::Settings settings;
    settings.pulseRateBpm = 60;
    settings.pulseAmplitude = 3;
    // 40 frames a second are 25 ms apart, and with a phase of 0 one of them falls exactly on the
    // peak at 250 ms.
    settings.framesPerSecond = 40;
    settings.phaseMs = 0;
    auto camera = std::make_shared<SyntheticCamera>(settings);
    Video video(230, 170);
    video.attachCamera(camera);
    runtime.advance(250);  // a quarter of a beat: the pulse at its peak
    ArgbBitmap frame(230, 170);
    ASSERT_TRUE(video.draw(frame));
    // At 60 beats a minute a beat lasts 1000 ms. The resting red of 200 gains the amplitude of 3
    // at 250 ms and loses it at 750 ms, giving 203 and 197.
    EXPECT_NEAR(camera->currentColour().red, 203, 1e-9);
    const BitmapImage image(frame);
    EXPECT_EQ(image.averageRed(), 203u);
    // Green and blue swing with the red, from 40 to 43 and from 30 to 33.
    EXPECT_EQ(image.averageGreen(), 43u);
    EXPECT_EQ(image.averageBlue(), 33u);
    EXPECT_NEAR(camera->colourAt(750).red, 197, 1e-9);
}

TEST(SyntheticCamera, ScriptedFingerAndMotionGiveAmbientFramesAndActivityEvents) {
    VirtualRuntime runtime;
    SyntheticCamera::Settings settings;
    settings.fingerOnLens = false;
    // Without the pulse the colours stand still and can be compared exactly.
    settings.pulseAmplitude = 0;
    auto camera = std::make_shared<SyntheticCamera>(settings);
    camera->setMode(230, 170, 20);
    camera->setMotionLevel(25, 2000);
    camera->placeFinger(1000);
    camera->moveFinger(4000, 4500);
    std::vector<std::pair<uint32_t, bool>> activity;
    camera->addEventListener(platform::ActivityEvent::ACTIVITY, [&](const platform::Event& event) {
        // The cast relies on the listener being registered for the ACTIVITY type alone.
        activity.emplace_back(runtime.getTimer(), static_cast<const platform::ActivityEvent&>(event).activating());
    });
    Video video(230, 170);
    video.attachCamera(camera);
    runtime.advance(900);
    EXPECT_EQ(camera->currentColour(), (platform::MeanColour{120, 120, 120}));
    runtime.advance(200);
    EXPECT_EQ(camera->currentColour(), (platform::MeanColour{200, 40, 30}));
    // The clock reaches 7100, past the last expected event at 6507.
    runtime.advance(6000);
    // Placing the finger is itself a large change; then the motion from 4007, ending 2 s after the
    // frame of 4507 that swings back to rest.
    ASSERT_EQ(activity.size(), 4u);
    // Changes show at the first frame after their scripted time: the finger placed at 1000 is seen
    // at 1007. Each end comes 2000 ms, the second argument of setMotionLevel, after the last frame
    // with motion, as in 1007 + 2000 = 3007.
    EXPECT_EQ(activity[0], std::make_pair(1007u, true));
    EXPECT_EQ(activity[1], std::make_pair(3007u, false));
    EXPECT_EQ(activity[2], std::make_pair(4007u, true));
    EXPECT_EQ(activity[3], std::make_pair(6507u, false));
}

TEST(SyntheticCamera, NoiseAndJitterRepeatForOneSeedAndKeepFramesInOrder) {
    // Each run has a clock and a camera of its own, so the seed is the one thing that differs
    // between runs.
    auto run = [](uint32_t seed) {
        VirtualRuntime runtime;
        SyntheticCamera::Settings settings;
        settings.noise = 1.5;
        settings.jitterMs = 20;
        settings.seed = seed;
        auto camera = std::make_shared<SyntheticCamera>(settings);
        camera->setMode(230, 170, 20);
        Video video(230, 170);
        video.attachCamera(camera);
        std::vector<double> reds;
        for (int i = 0; i < 40; ++i) {
            // Sampling every 25 ms reads each 50 ms frame interval about twice. The 40 steps end
            // at 1000 ms, while the last frame is nominally due at 957, which leaves room for its
            // jitter.
            runtime.advance(25);
            reds.push_back(camera->currentColour().red);
        }
        return std::make_pair(reds, camera->framesDelivered());
    };
    const auto first = run(7);
    EXPECT_EQ(first, run(7));
    // The reds are compared without the count, so the difference has to come from the colours.
    EXPECT_NE(first.first, run(8).first);
    EXPECT_EQ(first.second, 20u);  // jitter moves frames, never drops or doubles them
}

TEST(SyntheticCamera, PlaysAPermissionPromptThroughStatusEvents) {
    VirtualRuntime runtime;
    SyntheticCamera camera;
    std::vector<std::string> codes;
    camera.addEventListener(platform::StatusEvent::STATUS, [&](const platform::Event& event) {
        codes.push_back(static_cast<const platform::StatusEvent&>(event).code());
    });
    camera.requestPermission();
    runtime.runUntilIdle();
    EXPECT_TRUE(codes.empty());  // no prompt scripted: a local camera needs none
    // Scripting an answer, here a refusal, is what makes the next request raise a status event.
    camera.answerPermissionWith(false);
    camera.requestPermission();
    EXPECT_TRUE(codes.empty());  // the answer comes later, on the loop
    runtime.runUntilIdle();
    EXPECT_EQ(codes, std::vector<std::string>{"Camera.Muted"});
    EXPECT_TRUE(camera.muted());
}

}  // namespace
