/*
 * Checks the beating heart in both of its triggering modes: on its own timer, driven by virtual
 * time, and on the top and bottom events of a signal curve, sent through the application
 * dispatcher. Scale, tint and recorded sound plays are the evidence for each beat. The heart is
 * handed neither the runtime nor the audio sink, so the fixture must have both in place before a
 * test creates one.
 */
#include "framework/gui/graphs/signalgraph/SignalGraphBeatEvent.hpp"
#include "framework/gui/miscalleneous/beatingheart/BeatingHeart.hpp"
#include "framework/gui/miscalleneous/beatingheart/BeatingHeartError.hpp"
#include "framework/gui/miscalleneous/beatingheart/BeatingHeartStatesEnum.hpp"
#include "framework/gui/miscalleneous/beatingheart/BeatingHeartTriggeringTypeEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "platform/display/Shape.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/sound/RecordingAudioSink.hpp"
#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {
std::shared_ptr<DisplayObject> heartSymbol() {
    auto heart = std::make_shared<Shape>();
    heart->graphics().beginFill(0x888888);
    heart->graphics().drawCircle(0, 0, 10);
    return heart;
}

std::shared_ptr<const Sound> beep() { return std::make_shared<Sound>("PulseBeat", std::vector<float>(80, 0.5f), 8000); }

// Applies the symbol's colour transform to the grey that heartSymbol fills with, which gives the
// colour on screen. The two constants must stay equal.
uint32_t tintOf(const BeatingHeart& heart) {
    return heart.symbol().colorTransform().applyToRgb(0x888888);
}

void sendTop() { ApplicationEventDispatcher::dispatchEvent(SignalGraphBeatEvent(SignalGraphBeatEvent::SIGNAL_TOP)); }
void sendBottom() {
    ApplicationEventDispatcher::dispatchEvent(SignalGraphBeatEvent(SignalGraphBeatEvent::SIGNAL_BOTTOM));
}

// Hearts are locals of the tests, so they are destroyed before the runtime and the sink held here.
class BeatingHeartTest : public ::testing::Test {
protected:
    testing_support::PopUpRecorder popUps;
    VirtualRuntime runtime;
    RecordingAudioSink sound;
};
}  // namespace

TEST_F(BeatingHeartTest, StartsWhiteStillAndSilent) {
    BeatingHeart heart(heartSymbol(), beep());
    EXPECT_EQ(heart.state(), BeatingHeartStatesEnum::STANDBY);
    EXPECT_EQ(tintOf(heart), 0xFFFFFFu);
    EXPECT_EQ(heart.symbol().scaleX(), 1);
    runtime.advance(5000);
    EXPECT_TRUE(sound.plays().empty());
    // The symbol is mandatory, while the sound may be left out, as other tests here do.
    EXPECT_THROW(BeatingHeart(nullptr), BeatingHeartError);
}

TEST_F(BeatingHeartTest, BeatsOnItsOwnTimerAtTheRate) {
    struct Case {
        uint32_t bpm;
        double periodMs;
    };
    // The period is half a beat, one tick to grow and one to shrink: 60000 / 72 / 2 is 416.67, cut
    // to 416. At 125 the exact half is 240 but 239 is expected, so a change to the order of the
    // arithmetic or to its rounding can break this case.
    for (const Case c : {Case{60, 500}, Case{72, 416}, Case{100, 300}, Case{125, 239}}) {
        BeatingHeart heart(heartSymbol());
        heart.enable(c.bpm);
        EXPECT_EQ(heart.beatPeriodMs(), c.periodMs) << c.bpm;
    }
    BeatingHeart heart(heartSymbol(), beep());
    heart.setBeepWithPulse(true);
    heart.enable(72);
    EXPECT_EQ(tintOf(heart), 0xFF0000u);
    // One millisecond short of the period nothing has moved; the next one brings the first tick.
    runtime.advance(415);
    EXPECT_EQ(heart.symbol().scaleX(), 1);
    runtime.advance(1);
    EXPECT_DOUBLE_EQ(heart.symbol().scaleX(), 1.2);
    EXPECT_EQ(sound.plays(), (std::vector<RecordingAudioSink::Play>{{"PulseBeat", 0, 1, 0}}));
    // The second tick shrinks the heart back and adds no beep: a sound goes with growth only.
    runtime.advance(416);
    EXPECT_EQ(heart.symbol().scaleX(), 1);
    EXPECT_EQ(sound.plays().size(), 1u);
    heart.enable(72);  // the same rate leaves the beat alone
    EXPECT_EQ(heart.beatPeriodMs(), 416);
    heart.enable(80);
    // A new rate takes effect while the heart is beating: 60000 / 80 / 2 is 375.
    EXPECT_EQ(heart.beatPeriodMs(), 375);
    EXPECT_THROW(heart.enable(0), BeatingHeartError);
}

TEST_F(BeatingHeartTest, EnableAfterFreezeRestartsTheBeat) {
    BeatingHeart heart(heartSymbol());
    heart.enable(60);
    // One half beat at 60, so the heart stands enlarged when the freeze comes and the check for
    // scale 1 proves that freezing resets it.
    runtime.advance(500);
    heart.freeze(true);
    EXPECT_EQ(heart.state(), BeatingHeartStatesEnum::FREEZED);
    EXPECT_EQ(heart.symbol().scaleX(), 1);
    EXPECT_EQ(tintOf(heart), 0xFF0000u);
    runtime.advance(2000);
    EXPECT_EQ(heart.symbol().scaleX(), 1);
    // Lifting the freeze turns the heart white but does not resume the beat; that takes another
    // enable.
    heart.freeze(false);
    EXPECT_EQ(tintOf(heart), 0xFFFFFFu);
    heart.enable(60);  // the same rate as before the freeze: the beat starts again
    EXPECT_EQ(tintOf(heart), 0xFF0000u);
    runtime.advance(500);
    EXPECT_DOUBLE_EQ(heart.symbol().scaleX(), 1.2);
}

TEST_F(BeatingHeartTest, FollowsTheCurvesTopsAndBottoms) {
    BeatingHeart heart(heartSymbol(), beep(), BeatingHeartTriggeringTypeEnum::EVENT_TRIGGERED);
    heart.setBeepWithPulse(true);
    sendTop();
    EXPECT_EQ(heart.symbol().scaleX(), 1);  // not listening before enable
    // Another listener of the same events must neither keep the heart from listening nor stop it.
    const auto other =
        ApplicationEventDispatcher::addEventListener(SignalGraphBeatEvent::SIGNAL_TOP, [](const Event&) {});
    // In this mode the beat comes from the events: the heart grows on a top and shrinks on a
    // bottom without the clock being advanced.
    heart.enable(70);
    sendTop();
    EXPECT_DOUBLE_EQ(heart.symbol().scaleX(), 1.2);
    sendBottom();
    EXPECT_EQ(heart.symbol().scaleX(), 1);
    EXPECT_EQ(sound.plays().size(), 1u);
    // After this a top must neither scale the heart nor beep, so the play count stays at one.
    heart.disable();
    sendTop();
    EXPECT_EQ(heart.symbol().scaleX(), 1);
    EXPECT_EQ(sound.plays().size(), 1u);
    // The dispatcher is reached through static calls and is not owned by the test, so the listener
    // is taken off by hand.
    ApplicationEventDispatcher::removeEventListener(SignalGraphBeatEvent::SIGNAL_TOP, other);
}

TEST_F(BeatingHeartTest, WithoutBeatingItStillBeeps) {
    // The last argument turns the scaling off; the beep must still follow each top.
    BeatingHeart heart(heartSymbol(), beep(), BeatingHeartTriggeringTypeEnum::EVENT_TRIGGERED, false);
    heart.setBeepWithPulse(true);
    heart.enable(70);
    sendTop();
    EXPECT_EQ(heart.symbol().scaleX(), 1);
    EXPECT_EQ(sound.plays().size(), 1u);

    BeatingHeart timed(heartSymbol(), beep(), BeatingHeartTriggeringTypeEnum::AUTO_TRIGGERED, false);
    timed.setBeepWithPulse(true);
    timed.enable(60);
    // At 60 the ticks come every 500 ms, and every second one is silent. Two beeps join the one
    // from the first heart in the same sink, which makes three.
    runtime.advance(2000);  // four ticks, two beats
    EXPECT_EQ(sound.plays().size(), 3u);
    EXPECT_EQ(BeatingHeartTriggeringTypeEnum::getId("event_triggered"), 1);
    // An unknown id yields a text, not an exception.
    EXPECT_EQ(BeatingHeartTriggeringTypeEnum::toString(5), "UNKNOWN TRIGGERING TYPE ID!");
}
