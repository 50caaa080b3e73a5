#include "platform/dialogs/FileReference.hpp"
#include "platform/dialogs/ScriptedFileDialogs.hpp"
#include "platform/package/Package.hpp"
#include "platform/qt/dialogs/QtFileDialogs.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/trace/Trace.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace platform;
namespace fs = std::filesystem;

// What a FileReference told, in order.
struct Notices {
    std::vector<std::string> log;
    std::string bytes;

    FileReference::LoadNotices load() {
        return {[this](const fs::path& path) { log.push_back("selected " + path.filename().string()); },
                [this](std::string loaded) {
                    bytes = std::move(loaded);
                    log.push_back("loaded");
                },
                [this] { log.push_back("cancelled"); },
                [this](const std::string& reason) { log.push_back("failed " + reason); }};
    }
    FileReference::SaveNotices save() {
        return {[this](const fs::path& path) { log.push_back("saved " + path.filename().string()); },
                [this] { log.push_back("cancelled"); },
                [this](const std::string& reason) { log.push_back("failed " + reason); }};
    }
};

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct FileReferenceTest : ::testing::Test {
    VirtualRuntime runtime;
    ScriptedFileDialogs dialogs;
    testing_support::TempDir dir;
    Notices notices;
};

TEST_F(FileReferenceTest, LoadsTheChosenFileAfterTellingItWasChosen) {
    const auto path = dir.write("measure.bin", std::string("\x0a\x00\x01", 3));
    dialogs.scriptOpenAnswer(path);
    FileReference file;
    file.browseAndLoad(notices.load());
    EXPECT_TRUE(notices.log.empty()) << "nothing inside the call";
    runtime.runUntilIdle();
    EXPECT_EQ(notices.log, (std::vector<std::string>{"selected measure.bin", "loaded"}));
    EXPECT_EQ(notices.bytes, std::string("\x0a\x00\x01", 3));
    EXPECT_EQ(dialogs.openDialogsShown(), 1);
}

TEST_F(FileReferenceTest, CancelledOrUnscriptedDialogsLoadNothing) {
    dialogs.scriptOpenAnswer(std::nullopt);
    FileReference file;
    file.browseAndLoad(notices.load());
    file.browseAndLoad(notices.load());
    runtime.runUntilIdle();
    EXPECT_EQ(notices.log, (std::vector<std::string>{"cancelled", "cancelled"}));
}

TEST_F(FileReferenceTest, UnreadableChoicesFailWithTheirReason) {
    const fs::path missing = dir.path() / "gone.bin";
    const fs::path folder = dir.path();
    for (const auto& path : {missing, folder}) {
        notices.log.clear();
        dialogs.scriptOpenAnswer(path);
        FileReference file;
        file.browseAndLoad(notices.load());
        runtime.runUntilIdle();
        ASSERT_EQ(notices.log.size(), 2u) << path;
        EXPECT_EQ(notices.log[1].rfind("failed '" + path.string() + "'", 0), 0u) << notices.log[1];
    }
}

TEST_F(FileReferenceTest, RefusesFilesAboveTheLimitWithoutReadingThem) {
    const auto path = dir.path() / "huge.bin";
    { std::ofstream(path, std::ios::binary).put('x'); }
    fs::resize_file(path, FileReference::MAXIMUM_LOAD_BYTES + 1);
    EXPECT_THROW(FileReference::readWhole(path), PlatformError);
}

TEST_F(FileReferenceTest, DestroyedReferencesHearNothingMore) {
    dialogs.scriptOpenAnswer(dir.write("a.bin", "a"));
    {
        FileReference file;
        file.browseAndLoad(notices.load());
    }
    runtime.runUntilIdle();
    EXPECT_TRUE(notices.log.empty());
}

TEST_F(FileReferenceTest, SavesWhereTheUserChoseUnderTheProposedName) {
    const auto target = dir.path() / "chosen.bin";
    dialogs.scriptSaveAnswer(target);
    FileReference file;
    file.save("record bytes", "measure.bin", notices.save());
    runtime.runUntilIdle();
    EXPECT_EQ(dialogs.proposedSaveNames(), (std::vector<std::string>{"measure.bin"}));
    EXPECT_EQ(notices.log, (std::vector<std::string>{"saved chosen.bin"}));
    EXPECT_EQ(contentOf(target), "record bytes");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1) << "no temporary left";
}

TEST_F(FileReferenceTest, ACancelledSaveWritesNothing) {
    dialogs.scriptSaveAnswer(std::nullopt);
    FileReference file;
    file.save("bytes", "measure.bin", notices.save());
    runtime.runUntilIdle();
    EXPECT_EQ(notices.log, (std::vector<std::string>{"cancelled"}));
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(FileReferenceTest, AFailedSaveKeepsWhatWasThere) {
    // A folder that cannot be written to (permissions do not hold back root), and a folder as target.
    const bool permissionsHold = ::geteuid() != 0;
    const auto target = dir.write("locked/old.bin", "old content");
    if (permissionsHold) {
        dialogs.scriptSaveAnswer(target);
        ::chmod(target.parent_path().c_str(), 0500);
    }
    dialogs.scriptSaveAnswer(dir.path());
    FileReference file;
    if (permissionsHold) file.save("new", "measure.bin", notices.save());
    file.save("new", "measure.bin", notices.save());
    runtime.runUntilIdle();
    ::chmod(target.parent_path().c_str(), 0700);
    ASSERT_EQ(notices.log.size(), permissionsHold ? 2u : 1u);
    for (const auto& notice : notices.log) EXPECT_EQ(notice.rfind("failed '", 0), 0u) << notice;
    EXPECT_EQ(contentOf(target), "old content");
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()), 1);
}

TEST(QtFileDialogs, WithoutTheWidgetsApplicationEveryDialogIsCancelled) {
    VirtualRuntime runtime;
    std::vector<std::string> errors;
    Trace::setSink([&](const std::string& line) { errors.push_back(line); });
    QtFileDialogs dialogs;
    std::vector<bool> answers;
    dialogs.askFileToOpen([&](auto chosen) { answers.push_back(chosen.has_value()); });
    dialogs.askFileToSave("measure.bin", [&](auto chosen) { answers.push_back(chosen.has_value()); });
    runtime.runUntilIdle();
    Trace::setSink({});
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(errors.size(), 2u);
}

TEST(FileDialogs, TheLatestInstalledIsCurrentUntilItGoes) {
    EXPECT_FALSE(FileDialogs::hasCurrent());
    EXPECT_THROW(FileDialogs::current(), PlatformError);
    ScriptedFileDialogs outer;
    {
        ScriptedFileDialogs inner;
        EXPECT_EQ(&FileDialogs::current(), &inner);
    }
    EXPECT_EQ(&FileDialogs::current(), &outer);
}

}  // namespace
