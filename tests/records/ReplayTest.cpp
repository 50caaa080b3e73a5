/*
 * Records measures from a synthetic fingertip, replays them through a second engine and compares
 * the two listings. The record file is the only link between the engines, so equal listings show
 * that it holds what the result depends on. Other tests edit, cut or withhold that file and check
 * the state, events and pop-ups that follow.
 */
#include "ReplayHarness.hpp"

#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"
#include "healthsensors/veltrin/engine/MeasureRecordCodec.hpp"
#include "healthsensors/veltrin/engine/VeltrinError.hpp"
#include "healthsensors/veltrin/engine/VeltrinEvents.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "platform/files/PlatformError.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>

namespace records_tests {

namespace {

using S = VeltrinStatesEnum;
using Status = PulseMeasureStatusEnum;
using ::testing::HasSubstr;

// Binary mode keeps the bytes as stored, which matters because they are decoded, cut and written
// back.
std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

platform::SyntheticCamera::Settings fingertip(double rateBpm = 75) {
    platform::SyntheticCamera::Settings settings;
    settings.pulseRateBpm = rateBpm;
    return settings;
}

// A smart measure asked for 30 s ends early with 15 samples, and its replay must give 15 ticks and
// the same listing.
TEST_F(ReplayHarness, ARecordedMeasureReplaysToTheSameResult) {
    const auto file = dir.path() / "chosen.bin";
    const auto recorded = record(fingertip(), 30, true, file);
    ASSERT_EQ(recorded.endState, S::END_MEASURE_STATE);
    EXPECT_EQ(recorded.status, Status::FINISHED_VALID);
    // The proposed name is the engine's own and does not depend on the scripted answer, here
    // chosen.bin.
    EXPECT_EQ(dialogs.proposedSaveNames(), std::vector<std::string>{"measure.bin"});
    ASSERT_TRUE(std::filesystem::exists(file));

    auto engine = loadForReplay(file);
    ASSERT_EQ(engine->state(), S::READY_STATE);
    EXPECT_EQ(engine->measureStatus(), Status::WAITING_TO_START);
    EXPECT_EQ(engine->camName(), "Synthetic camera");
    // Each tick replays one stored sample: its run second, and PLAYING with a heart rate.
    std::vector<std::pair<uint32_t, int>> ticks;
    // Each stored sample sends one of these two events, with or without a heart rate, so listening
    // to both counts all the samples. The engine's values are read inside the listener because the
    // next tick replaces them.
    for (const auto* event : {&VeltrinEvents::KVR_UPDATED_EVENT, &VeltrinEvents::PULSE_SIGNAL_LOST_EVENT})
        engine->addEventListener(event->type(), [&](const platform::Event&) {
            ticks.emplace_back(engine->currentMeasureRunDuration(), engine->measureStatus());
        });
    replay(*engine);
    // This must hold before the first and last ticks are read. The check also stands before the
    // second replay, whose ticks would be added to the same vector.
    ASSERT_EQ(ticks.size(), 15u);
    EXPECT_EQ(ticks.front(), (std::pair<uint32_t, int>{1, Status::CALIBRATING_NRS}));
    EXPECT_EQ(ticks.back(), (std::pair<uint32_t, int>{15, Status::PLAYING}));
    ASSERT_EQ(engine->state(), S::END_MEASURE_STATE) << ::testing::PrintToString(popUps.shownBodies());
    EXPECT_EQ(engine->pulseMeasureData().toString(), recorded.listing);
    EXPECT_EQ(engine->measureStatus(), Status::FINISHED_VALID);
    // The loading event comes from `loadForReplay`, so the replay's own events start at index 1.
    EXPECT_EQ(events.front(), "fileLoadingCompleted");
    EXPECT_EQ(events[1], "playingMeasure");
    EXPECT_EQ(events.back(), "measureResultReady");
    EXPECT_TRUE(popUps.shownBodies().empty());

    // A second replay starts again from the first stored sample.
    events.clear();
    // No reload is needed: playing is accepted again from the end state, with the same record.
    replay(*engine);
    ASSERT_EQ(engine->state(), S::END_MEASURE_STATE);
    EXPECT_EQ(engine->pulseMeasureData().toString(), recorded.listing);
}

// Without the smart mode, a run stores one sample for each second asked for. With it, the run ends
// once the result is reliable, and since ticks count from 0, an end at tick 14 gives 15 samples
// and one at tick 17 gives 18.
TEST_F(ReplayHarness, RunsOfEveryLengthAndEndReplayToTheirListing) {
    struct Case {
        uint32_t durationS;
        bool smart;
        platform::SyntheticCamera::Settings camera;
        int32_t samples;
    };
    // A noisy fingertip, whose result becomes reliable later.
    auto noisy = fingertip(72);
    // The weaker pulse and the noise delay the smart end, and the seed belongs to the expected
    // count of 18: changing any of these three can move the end to another tick.
    noisy.noise = 2;
    noisy.pulseAmplitude = 1;
    noisy.seed = 4;
    // Time-outs of 15, 30 and 60 s, a smart end at run tick 14, and one at run tick 17: there the
    // minimum reliable set counted at the recording's tick (9) and two ticks later (10) differ.
    const Case cases[] = {{15, false, fingertip(), 15},
                          {30, false, fingertip(), 30},
                          {60, false, fingertip(84.375), 60},
                          {30, true, fingertip(), 15},
                          {60, true, noisy, 18}};
    int index = 0;
    for (const auto& c : cases) {
        const auto file = dir.path() / ("run" + std::to_string(index++) + ".bin");
        const auto recorded = record(c.camera, c.durationS, c.smart, file);
        ASSERT_EQ(recorded.endState, S::END_MEASURE_STATE) << c.durationS;
        // The line break closes the number, so an expected 15 does not match a listing with 150.
        EXPECT_THAT(recorded.listing, HasSubstr("nbSamples: " + std::to_string(c.samples) + "\n")) << c.durationS;
        // `events` grows over all the cases, which does no harm: `replay` only compares its size
        // before and after a step.
        auto engine = loadForReplay(file);
        replay(*engine);
        ASSERT_EQ(engine->state(), S::END_MEASURE_STATE) << c.durationS << " " << c.smart;
        EXPECT_EQ(engine->pulseMeasureData().toString(), recorded.listing) << c.durationS << " " << c.smart;
    }
    EXPECT_TRUE(popUps.shownBodies().empty());
}

// No camera takes part in a replay: its operations are refused in every state of the play mode, and
// connecting does nothing.
TEST_F(ReplayHarness, TheCameraOperationsAreRefusedInThePlayMode) {
    const auto file = dir.path() / "refusals.bin";
    ASSERT_EQ(record(fingertip(), 30, true, file).endState, S::END_MEASURE_STATE);
    auto engine = loadForReplay(file);
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"authorizeCamera", [&] { engine->authorizeCamera(); }},
        {"startMeasure", [&] { engine->startMeasure(30, 10); }},
        {"reset", [&] { engine->reset(); }},
        {"video", [&] { (void)engine->video(); }},
        {"currentMeasureDuration", [&] { (void)engine->currentMeasureDuration(); }},
    };
    // An ASSERT inside this lambda leaves only the lambda, so the test still goes on to the next
    // state. The state is compared again after each operation, to show that a refusal changes
    // nothing.
    const auto checkRefusals = [&](int state) {
        ASSERT_EQ(engine->state(), state);
        for (const auto& [name, operation] : operations) {
            try {
                operation();
                ADD_FAILURE() << name << " accepted in " << S::toString(state);
            } catch (const VeltrinError& refusal) {
                EXPECT_EQ(refusal.errorID(), ErrorManager::COMMAND_NOT_AUTHORIZED) << name;
            }
            EXPECT_EQ(engine->state(), state) << name;
        }
        // This call stands outside the try block, so an exception from it would fail the test.
        engine->connectCamera();
        EXPECT_EQ(engine->state(), state);
    };
    checkRefusals(S::READY_STATE);
    engine->playMeasure();
    // Three seconds into a replay of about 15, the engine is still playing.
    runtime.advance(3000);
    checkRefusals(S::PLAY_MEASURE_STATE);
    // The bound of 60 steps keeps the test finite if the replay never ends; the check after it
    // then fails on the state.
    for (int second = 0; second < 60 && engine->state() == S::PLAY_MEASURE_STATE; ++second) runtime.advance(1000);
    checkRefusals(S::END_MEASURE_STATE);
}

TEST_F(ReplayHarness, AnEditedSampleIsAnIntegrityViolation) {
    const auto file = dir.path() / "measure.bin";
    record(fingertip(), 30, true, file);
    auto stored = MeasureRecordCodec::decode(contentOf(file));
    // A flat window has no pulse: the replayed sample is no longer valid.
    for (auto& point : (*stored.pulseSignalSamples)[5].pulseSignalDataVector) point.amplitude = 80;
    const auto edited = dir.path() / "edited.bin";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // engine opens it.
    std::ofstream(edited, std::ios::binary) << MeasureRecordCodec::encode(stored);

    auto engine = loadForReplay(edited);
    replay(*engine);
    // The state stays at playing, so `replay` returns here by its check for silence and not by a
    // change of state.
    EXPECT_EQ(engine->state(), S::PLAY_MEASURE_STATE) << "no end after a difference";
    EXPECT_EQ(std::count(events.begin(), events.end(), "measureResultReady"), 0);
    ASSERT_EQ(popUps.shownBodies().size(), 1u);
    EXPECT_THAT(popUps.shownBodies()[0], HasSubstr("(error_id = 6)"));
    EXPECT_THAT(popUps.shownBodies()[0], HasSubstr("did not yield the expected pulse measure results"));
}

// Damage is tried at two levels: four broken files through the engine, then cut records through
// the codec alone. The step of the last loop keeps it to 40 lengths at most: 10000 bytes give a
// step of 251 and lengths from 0 to 9789.
TEST_F(ReplayHarness, AFileThatIsNoSoundRecordLeavesTheEngineWaiting) {
    const auto file = dir.path() / "measure.bin";
    record(fingertip(), 30, true, file);
    const auto bytes = contentOf(file);
    const std::vector<std::string> broken = {bytes.substr(0, 1), bytes.substr(0, bytes.size() / 2),
                                             bytes.substr(0, bytes.size() - 1), "not a record"};
    for (size_t i = 0; i < broken.size(); ++i) {
        // Clearing first lets each case expect exactly one pop-up of its own.
        popUps.clear();
        const auto path = dir.write("broken" + std::to_string(i) + ".bin", broken[i]);
        auto engine = loadForReplay(path);
        EXPECT_EQ(engine->state(), S::INIT_STATE) << i;
        EXPECT_EQ(engine->measureStatus(), Status::INITIALIZING) << i;
        ASSERT_EQ(popUps.shownBodies().size(), 1u) << i;
        EXPECT_THAT(popUps.shownBodies()[0], HasSubstr("not a measure record")) << i;
        // With no record loaded there is nothing to play, and the call throws instead of starting
        // an empty replay.
        EXPECT_THROW(engine->playMeasure(), VeltrinError);
    }
    // Every truncation of a real record is refused.
    for (size_t length = 0; length < bytes.size(); length += bytes.size() / 40 + 1)
        EXPECT_THROW(MeasureRecordCodec::decode(std::string_view(bytes).substr(0, length)), platform::PlatformError)
            << length;
}

TEST_F(ReplayHarness, ACancelledOpenDialogLeavesTheEngineWaitingForAFile) {
    auto engine = loadForReplay(std::nullopt);
    // The count shows that the dialog did open, so the silence checked below comes from the
    // cancelling.
    EXPECT_EQ(dialogs.openDialogsShown(), 1);
    EXPECT_EQ(engine->state(), S::INIT_STATE);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(popUps.shownBodies().empty());
}

TEST_F(ReplayHarness, ACancelledSaveKeepsTheResultAndAFailedMeasureIsNotSaved) {
    const auto cancelled = record(fingertip(), 30, true, std::nullopt);
    EXPECT_EQ(cancelled.endState, S::END_MEASURE_STATE);
    EXPECT_EQ(cancelled.status, Status::FINISHED_VALID);
    EXPECT_EQ(dialogs.proposedSaveNames().size(), 1u);

    auto noFinger = fingertip();
    noFinger.fingerOnLens = false;
    // A file is scripted although no dialog is expected: if the failed measure were saved,
    // never.bin would appear and the folder would no longer be empty.
    const auto failed = record(noFinger, 30, true, dir.path() / "never.bin");
    EXPECT_EQ(failed.endState, S::FAILURE_STATE);
    // The count includes the cancelled save above, so a total still at 1 means that the second
    // measure proposed no name.
    EXPECT_EQ(dialogs.proposedSaveNames().size(), 1u) << "no save dialog for a failed measure";
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    EXPECT_TRUE(popUps.shownBodies().empty());
}

}  // namespace

}  // namespace records_tests
