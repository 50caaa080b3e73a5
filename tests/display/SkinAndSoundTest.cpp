/*
 * Registers three small symbols, a graphic, a clip and a sound, in a SkinLibrary and checks how
 * they are created by name, how a name of the wrong kind is refused and how a clip changes frames.
 * The sound is then played into a recording sink, which shows the arguments that really arrive
 * there.
 */
#include "platform/display/Shape.hpp"
#include "platform/files/PlatformError.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/sound/RecordingAudioSink.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {
// The sizes are chosen to be told apart later: the circle is 20 wide around its origin, the clip's
// frames are 10, 20 and 30 wide, so its width gives away the frame shown, and 800 samples at 8000
// a second last 100 ms.
void registerTestSymbols(SkinLibrary& library) {
    library.registerGraphic("TestSymbol", [] {
        auto shape = std::make_shared<Shape>();
        shape->graphics().beginFill(0x33B5E5);
        shape->graphics().drawCircle(0, 0, 10);
        return shape;
    });
    library.registerClip("TestBar", [] {
        std::vector<std::shared_ptr<DisplayObject>> frames;
        for (int i = 1; i <= 3; ++i) {
            auto frame = std::make_shared<Shape>();
            frame->graphics().beginFill(0xFFFFFF);
            frame->graphics().drawRect(0, 0, 10.0 * i, 5);
            frames.push_back(frame);
        }
        return std::make_shared<FrameClip>(frames);
    });
    library.registerSound("TestBeep", [] {
        std::vector<float> samples(800);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(std::sin(i * 0.3));
        return std::make_shared<Sound>("TestBeep", samples, 8000);
    });
}
}  // namespace

TEST(SkinLibrary, CreatesANewInstanceOfASymbolEachTime) {
    SkinLibrary library;
    registerTestSymbols(library);
    auto one = library.createGraphic("TestSymbol"), two = library.createGraphic("TestSymbol");
    EXPECT_NE(one, two);
    EXPECT_DOUBLE_EQ(one->width(), 20);
    EXPECT_DOUBLE_EQ(one->localBounds().x, -10);  // drawn about its origin
    EXPECT_TRUE(library.createGraphic("TestBar"));  // a clip is a graphic too
}

TEST(SkinLibrary, RefusesUnknownNamesWithTheSymbolsName) {
    SkinLibrary library;
    registerTestSymbols(library);
    try {
        library.createGraphic("Missing");
        FAIL();
    } catch (const PlatformError& error) {
        EXPECT_NE(std::string(error.what()).find("\"Missing\""), std::string::npos);
    }
    // These names are registered, but as another kind of symbol, and that is refused just like an
    // unknown name.
    EXPECT_THROW(library.createClip("TestSymbol"), PlatformError);
    EXPECT_THROW(library.createSound("TestSymbol"), PlatformError);
    EXPECT_THROW(library.symbolFactory("TestBeep"), PlatformError);
}

TEST(SkinLibrary, AClipShowsOneFrameAtATime) {
    SkinLibrary library;
    registerTestSymbols(library);
    auto clip = library.createClip("TestBar");
    EXPECT_EQ(clip->totalFrames(), 3);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(clip->width(), 10);
    clip->gotoAndStop(3);
    EXPECT_DOUBLE_EQ(clip->width(), 30);
    // The frame shown replaces the one before it as the clip's only child.
    EXPECT_EQ(clip->numChildren(), 1u);
    // Frames count from 1, and a number out of range goes to the nearest end: 7 to 3, 0 to 1.
    clip->gotoAndStop(7);
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->gotoAndStop(0);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(Sound, PlaysThroughTheInstalledSinkWithCleanArguments) {
    SkinLibrary library;
    registerTestSymbols(library);
    auto beep = library.createSound("TestBeep");
    EXPECT_DOUBLE_EQ(beep->lengthMs(), 100);
    // No install call is needed: making the sink is enough for the plays below to reach it.
    RecordingAudioSink sink;
    beep->play();
    beep->play(500, 2, -3);
    beep->play(std::nan(""), std::nan(""), 0.5);
    using Play = RecordingAudioSink::Play;
    // Out-of-range values are pulled to their limits: 500 becomes the sound's length of 100, 2
    // becomes 1 and -3 becomes -1. NaN falls back to the value a plain play() uses, 0 or 1.
    EXPECT_EQ(sink.plays(),
              (std::vector<Play>{{"TestBeep", 0, 1, 0}, {"TestBeep", 100, 1, -1}, {"TestBeep", 0, 1, 0.5}}));
}
