/*
 * Records synthetic measures to a file and plays them back through MeasureSession::run, which must
 * reach the result stored in the record. A replay that differs is an outcome of kind Failed, while
 * a file that cannot be read or written throws a PlatformError. A measure that fails leaves no
 * file behind.
 */
#include "MeasureOptions.hpp"
#include "MeasureSession.hpp"

#include "healthsensors/veltrin/engine/MeasureRecordCodec.hpp"
#include "platform/files/PlatformError.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Reads the bytes unchanged, without newline translation. A file that cannot be opened gives an
// empty string, not an error.
std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string refusalOf(const std::vector<std::string>& arguments) {
    try {
        MeasureOptions::parse(arguments);
    } catch (const MeasureOptionsError& error) {
        return error.what();
    }
    // No refusal shows up as this text, so an argument list wrongly let through fails the
    // comparison with a readable message.
    return "accepted";
}

TEST(MeasureRecordOptions, RecordGoesWithAMeasureAndPlayStandsAlone) {
    const auto recording = MeasureOptions::parse({"--synthetic", "--record", "m.bin"});
    EXPECT_EQ(recording.recordPath, std::filesystem::path("m.bin"));
    const auto playing = MeasureOptions::parse({"--play=m.bin", "--json"});
    EXPECT_EQ(playing.source, MeasureOptions::Source::MeasureRecord);
    EXPECT_EQ(playing.playPath, std::filesystem::path("m.bin"));

    // --play is a source of its own, so beside --csv or --synthetic it gets the message for the
    // choice of source. Options that shape a live measure are refused one by one, by name.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--play", "m.bin", "--synthetic"}, "give one of --csv FILE, --synthetic and --play FILE"},
        {{"--play", "m.bin", "--csv", "a.csv"}, "give one of --csv FILE, --synthetic and --play FILE"},
        {{"--play", "m.bin", "--record", "n.bin"}, "--record does not apply to --play"},
        {{"--play", "m.bin", "--duration", "60"}, "--duration does not apply to --play"},
        {{"--play", "m.bin", "--rate", "60"}, "--rate does not apply to --play"},
        {{"--record"}, "--record needs a value"},
    };
    for (const auto& [arguments, expected] : refused) EXPECT_EQ(refusalOf(arguments), expected);
}

TEST(MeasureRecordSession, ARecordedMeasurePlaysBackToTheSameResult) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "measure.bin";
    const auto recorded = MeasureSession::run(
        MeasureOptions::parse({"--synthetic", "--rate", "84.375", "--record", file.string()}));
    // ASSERT, because without a valid measure and its file there is nothing to play back.
    ASSERT_EQ(recorded.kind, MeasureOutcome::Kind::Valid);
    ASSERT_TRUE(std::filesystem::exists(file));

    const auto played = MeasureSession::run(MeasureOptions::parse({"--play", file.string()}));
    EXPECT_EQ(played.kind, MeasureOutcome::Kind::Valid);
    // Compared with the recorded run, not with fixed numbers, so the test holds whatever rate the
    // measure settles on.
    EXPECT_EQ(played.KVRmean, recorded.KVRmean);
    EXPECT_EQ(played.nbSamples, recorded.nbSamples);
    EXPECT_EQ(played.endingType, recorded.endingType);
    // A replay gives a line for each stored sample, unlike a live run, which can list fewer: 14
    // ticks for 15 samples with the default synthetic measure.
    EXPECT_EQ(played.heartRates.size(), recorded.nbSamples) << "one line per stored sample";
    EXPECT_EQ(played.exitStatus(), 0);
}

TEST(MeasureRecordSession, AReplayThatDiffersFailsAndABadFileIsRefused) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "measure.bin";
    const auto recorded = MeasureSession::run(MeasureOptions::parse({"--synthetic", "--record", file.string()}));
    auto record = MeasureRecordCodec::decode(contentOf(file));
    // Shifts the stored mean by 1 bpm and encodes the record again. The file stays well formed, so
    // it decodes and only the comparison with the replayed result can fail.
    record.pulseMeasureResult->KVRmean += 1;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the next run reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << MeasureRecordCodec::encode(record);

    const auto differs = MeasureSession::run(MeasureOptions::parse({"--play", file.string()}));
    EXPECT_EQ(differs.kind, MeasureOutcome::Kind::Failed);
    EXPECT_EQ(differs.note, "the replay did not give the recorded result");
    // Its ending and length are the record's, named as those of a live measure.
    EXPECT_EQ(differs.endingType, recorded.endingType);
    EXPECT_EQ(differs.actualMeasureDurationS, recorded.actualMeasureDurationS);
    EXPECT_EQ(differs.outcomeLine(), "measure failed: " + recorded.endingType + " after " +
                                         std::to_string(recorded.actualMeasureDurationS) +
                                         " s (the replay did not give the recorded result)");
    EXPECT_EQ(differs.exitStatus(), 1);

    // The first 100 bytes alone do not make a record: this is refused with an exception, not
    // reported as a differing replay.
    const auto truncated = dir.write("truncated.bin", contentOf(file).substr(0, 100));
    EXPECT_THROW(MeasureSession::run(MeasureOptions::parse({"--play", truncated.string()})), platform::PlatformError);
    // The folder "no" does not exist, so the record has nowhere to go.
    EXPECT_THROW(
        MeasureSession::run(MeasureOptions::parse({"--synthetic", "--record", (dir.path() / "no" / "m.bin").string()})),
        platform::PlatformError);
}

TEST(MeasureRecordSession, AFailedMeasureRecordsNothing) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "measure.bin";
    const auto failed = MeasureSession::run(
        MeasureOptions::parse({"--synthetic", "--colour", "120,120,120", "--record", file.string()}));
    EXPECT_EQ(failed.kind, MeasureOutcome::Kind::Failed);
    EXPECT_EQ(failed.note, "nothing recorded: the measure failed");
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
