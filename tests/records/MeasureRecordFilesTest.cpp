/*
 * Follows a measure record from the keeper through the file dialogs to the disk and from there
 * back into the player. Scripted dialogs supply the paths, and file work goes on while the virtual
 * runtime runs, so the tests look at results after running it. What the user or a maintainer would
 * notice is collected in three lists: the player's notices, the trace lines and the pop-ups. The
 * last tests hand bytes to the player directly, compare listings, and try a machine without
 * dialogs.
 */
#include "RecordFixture.hpp"

#include "healthsensors/veltrin/engine/MeasureRecordCodec.hpp"
#include "healthsensors/veltrin/engine/MeasureRecordKeeper.hpp"
#include "healthsensors/veltrin/engine/MeasureRecordPlayer.hpp"
#include "healthsensors/veltrin/engine/VeltrinError.hpp"
#include "platform/dialogs/ScriptedFileDialogs.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/trace/Trace.hpp"
#include "support/PopUpRecorder.hpp"
#include "support/TempDir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace records_tests {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gathers all that the keeper and the player report. The lists are not emptied on their own, so a
// test with several cases has to clear them between two cases.
struct RecordFilesTest : ::testing::Test {
    // The sink is set in the constructor's body, when the list it writes to already exists.
    RecordFilesTest() {
        platform::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
    }
    // Takes the sink out before the members are destroyed, so that no late trace line reaches a
    // list that is gone.
    ~RecordFilesTest() override { platform::Trace::setSink({}); }

    // The callbacks point to the fixture and not to the player, so the player can be returned by
    // value and must not outlive the test.
    MeasureRecordPlayer player() {
        return MeasureRecordPlayer({[this] { notices.push_back("loading"); }, [this] { notices.push_back("loaded"); },
                                    [this] { notices.push_back("failed"); }});
    }

    platform::VirtualRuntime runtime;
    platform::ScriptedFileDialogs dialogs;
    testing_support::TempDir dir;
    testing_support::PopUpRecorder popUps;
    std::vector<std::string> notices;
    std::vector<std::string> traces;
};

TEST_F(RecordFilesTest, TheKeeperSavesTheRecordWhereTheUserChose) {
    const auto target = dir.path() / "kept.bin";
    dialogs.scriptSaveAnswer(target);
    MeasureRecordKeeper keeper;
    keeper.save(smallRecord());
    runtime.runUntilIdle();
    EXPECT_THAT(dialogs.proposedSaveNames(), ElementsAre("measure.bin"));
    // Comparing with a second encoding works because the same record gives the same bytes each
    // time.
    EXPECT_EQ(contentOf(target), MeasureRecordCodec::encode(smallRecord()));
    EXPECT_TRUE(popUps.shownBodies().empty());
}

TEST_F(RecordFilesTest, AFailedSaveIsShownAndACancelledOneIsNot) {
    // The answers are used in order: the first save is cancelled, the second goes to a folder that
    // does not exist. The single pop-up therefore belongs to the second.
    dialogs.scriptSaveAnswer(std::nullopt);
    dialogs.scriptSaveAnswer(dir.path() / "missing-folder" / "measure.bin");
    MeasureRecordKeeper keeper;
    keeper.save(smallRecord());
    keeper.save(smallRecord());
    runtime.runUntilIdle();
    ASSERT_EQ(popUps.shownBodies().size(), 1u);
    EXPECT_THAT(popUps.shownBodies()[0], HasSubstr("The measure record could not be saved"));
    EXPECT_THAT(popUps.shownBodies()[0], HasSubstr("error_id = 3"));
}

// A chosen path is outside text: its line break stands escaped in the trace, where it could
// otherwise start a line of its own that reads as another one.
TEST_F(RecordFilesTest, TheChosenPathStandsEscapedInTheTrace) {
    const auto path = dir.path() / "kept\nVeltrin: forged.bin";
    dialogs.scriptSaveAnswer(path);
    dialogs.scriptOpenAnswer(path);
    MeasureRecordKeeper keeper;
    keeper.save(smallRecord());
    // The save has to finish before the player opens the same file.
    runtime.runUntilIdle();
    auto playing = player();
    playing.open();
    runtime.runUntilIdle();
    ASSERT_TRUE(playing.hasRecord());
    const std::string shown = dir.path().string() + "/kept\\x0aVeltrin: forged.bin";
    EXPECT_THAT(traces, testing::Contains("Veltrin: measure record saved to " + shown));
    EXPECT_THAT(traces, testing::Contains("Veltrin: loading the measure record " + shown));
    // Looks at all lines of the test, not just the two expected ones, so a raw line break is
    // noticed wherever the path is traced.
    for (const auto& line : traces) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(RecordFilesTest, ThePlayerLoadsTheChosenRecordAndHandsOutItsSamplesUntilConsumed) {
    dialogs.scriptOpenAnswer(dir.write("measure.bin", MeasureRecordCodec::encode(smallRecord())));
    auto playing = player();
    playing.open();
    // Opening only starts the load; the record is there once the runtime has run.
    EXPECT_FALSE(playing.hasRecord());
    runtime.runUntilIdle();
    EXPECT_THAT(notices, ElementsAre("loading", "loaded"));
    ASSERT_TRUE(playing.hasRecord());
    EXPECT_EQ(playing.loadedRecord().toString(), smallRecord().toString());

    EXPECT_FALSE(playing.rewindIfConsumed()) << "nothing consumed yet";
    // The samples are told apart by their first capture time, 0 and 1000 in the fixture. The
    // second is marked invalid and is handed out all the same.
    EXPECT_EQ(playing.takeNextSample()->pulseSignalDataVector.front().captureTime, 0u);
    EXPECT_EQ(playing.takeNextSample()->pulseSignalDataVector.front().captureTime, 1000u);
    // An empty answer marks the end. From then on the player counts as consumed, and rewinding
    // starts again at the sample with time 0.
    EXPECT_FALSE(playing.takeNextSample());
    EXPECT_TRUE(playing.consumed());
    EXPECT_TRUE(playing.rewindIfConsumed());
    EXPECT_EQ(playing.takeNextSample()->pulseSignalDataVector.front().captureTime, 0u);
    EXPECT_EQ(playing.loadedRecord().pulseSignalSamples->size(), 2u) << "the loaded record stays whole";
    EXPECT_TRUE(popUps.shownBodies().empty());
}

TEST_F(RecordFilesTest, AFileThatGivesNoRecordIsShownAndLoadsNothing) {
    const auto valid = MeasureRecordCodec::encode(smallRecord());
    // What a choice must lead to: the player's notices in order, and a part of the pop-up's text,
    // or null where no pop-up may appear.
    struct Case {
        std::optional<std::filesystem::path> chosen;
        std::vector<std::string> notices;
        const char* shown;
    };
    // A cancelled dialog gives no notice at all, not even "loading", because loading begins only
    // once a file is chosen. The other three begin to load and then fail, each with a text of its
    // own.
    const Case cases[] = {
        {dir.write("truncated.bin", valid.substr(0, valid.size() / 2)), {"loading", "failed"}, "error_id = 1"},
        {dir.write("foreign.txt", "<xml/>"), {"loading", "failed"}, "not a measure record"},
        {dir.path() / "absent.bin", {"loading", "failed"}, "error_id = 3"},
        {std::nullopt, {}, nullptr},
    };
    for (const auto& c : cases) {
        notices.clear();
        popUps.clear();
        dialogs.scriptOpenAnswer(c.chosen);
        auto playing = player();
        playing.open();
        runtime.runUntilIdle();
        EXPECT_EQ(notices, c.notices);
        EXPECT_FALSE(playing.hasRecord());
        if (c.shown) {
            // An assertion, since the next line would otherwise read from an empty list.
            ASSERT_EQ(popUps.shownBodies().size(), 1u);
            EXPECT_THAT(popUps.shownBodies()[0], HasSubstr(c.shown));
        } else {
            EXPECT_TRUE(popUps.shownBodies().empty());
        }
    }
}

TEST_F(RecordFilesTest, ARecordOfOtherConstantsLoadsWithAWarning) {
    auto record = smallRecord();
    // This text differs from the one the running code produces. The difference is only traced: the
    // record still loads.
    record.veltrinConfiguration = "--------------- Veltrin Configuration -------------\nSENSOR_ENGINE_VERSION: v1.4\n";
    auto playing = player();
    // Takes the bytes directly, without dialog or runtime. The result is there when the call
    // returns, and "loaded" comes without a "loading" before it.
    playing.load(MeasureRecordCodec::encode(record));
    EXPECT_THAT(notices, ElementsAre("loaded"));
    EXPECT_THAT(traces, testing::Contains(HasSubstr("other engine constants")));
}

TEST_F(RecordFilesTest, TheComparisonReportsAnyDifferenceOfTheListings) {
    auto playing = player();
    playing.load(MeasureRecordCodec::encode(smallRecord()));
    auto rebuilt = smallRecord();
    rebuilt.pulseSignalSamples.reset();  // not part of the listing
    // Changed from 21 to 99, and the comparison must still accept the record.
    rebuilt.actualMeasureDuration = 99;
    EXPECT_NO_THROW(playing.verify(rebuilt));
    // The fixture has 75 here. A difference of one is enough to be refused.
    rebuilt.pulseMeasureResult->KVRmean = 76;
    try {
        playing.verify(rebuilt);
        FAIL() << "accepted";
    } catch (const VeltrinError& error) {
        EXPECT_EQ(error.errorID(), ErrorManager::APPLICATION_INTEGRITY_VIOLATION);
        EXPECT_THAT(error.message(), HasSubstr("integrity.Please check"));
    }
}

// Uses no fixture, because that would install scripted dialogs. The runtime is never run, so both
// failures must be reported within the calls themselves.
TEST(RecordFilesWithoutDialogs, AMachineWithoutFileDialogsIsReported) {
    platform::VirtualRuntime runtime;
    testing_support::PopUpRecorder popUps;
    bool failed = false;
    // The callbacks for loading and loaded are left empty, as only the failure is expected.
    MeasureRecordPlayer player({{}, {}, [&] { failed = true; }});
    player.open();
    MeasureRecordKeeper().save(smallRecord());
    EXPECT_TRUE(failed);
    // One pop-up from opening and one from saving.
    ASSERT_EQ(popUps.shownBodies().size(), 2u);
    for (const auto& shown : popUps.shownBodies()) EXPECT_THAT(shown, HasSubstr("no file dialogs are installed"));
}

}  // namespace

}  // namespace records_tests
