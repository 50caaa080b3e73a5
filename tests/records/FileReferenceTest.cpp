/*
 * Drives FileReference through scripted dialogs on a virtual runtime and checks two things: the
 * notices it gives, in order, and what is left on disk. A test first scripts the dialog's answer,
 * then calls browseAndLoad or save, then runs the runtime until idle, and only after that looks at
 * the log. The save tests also count the entries of the folder, so that a temporary file left
 * behind shows up as one too many. The last two tests leave FileReference aside and check how file
 * dialogs are installed and what they answer without a widgets application.
 */
#include "platform/dialogs/FileReference.hpp"
#include "platform/dialogs/ScriptedFileDialogs.hpp"
#include "platform/files/PlatformError.hpp"
#include "platform/files/RegularFile.hpp"
#include "platform/qt/dialogs/QtFileDialogs.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/trace/Trace.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <fstream>
#include <optional>
#include <vector>

#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace platform;
namespace fs = std::filesystem;

// What a FileReference told, in order.
struct Notices {
    // One entry for each notice, in the order of arrival. Paths are cut to their file name here,
    // so expectations need not know the temporary folder; the failure reasons are logged whole.
    std::vector<std::string> log;
    // The content handed over by the last load, kept out of the log because it may be binary.
    std::string bytes;

    // The callbacks hold a pointer to this object, so it must stay in place for as long as a
    // FileReference may still call them.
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

// Reads in binary, byte for byte. A file that cannot be opened gives an empty string, so comparing
// with a text that is not empty also proves that the file exists.
std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct FileReferenceTest : ::testing::Test {
    // The name source belongs to RegularFile itself, not to a fixture, so it would outlive the
    // test that set it. One test installs a lambda that refers to a local queue; resetting here,
    // even after a failed assertion, keeps later tests from calling it.
    ~FileReferenceTest() override { RegularFile::drawTemporaryNamesWith({}); }

    // Declared first, so it is built before the dialogs and destroyed after every other member.
    VirtualRuntime runtime;
    // Building it makes it the current FileDialogs, which is why no test hands it to a
    // FileReference.
    ScriptedFileDialogs dialogs;
    testing_support::TempDir dir;
    Notices notices;
};

TEST_F(FileReferenceTest, LoadsTheChosenFileAfterTellingItWasChosen) {
    // The length is given because the second byte is zero: without it the string would end after
    // \x0a and the test would lose its check that zero bytes survive.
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

// One answer is scripted for two calls. The first call gets the scripted cancel, the second finds
// no answer left, and both must end as "cancelled" with no file touched.
TEST_F(FileReferenceTest, CancelledOrUnscriptedDialogsLoadNothing) {
    dialogs.scriptOpenAnswer(std::nullopt);
    FileReference file;
    file.browseAndLoad(notices.load());
    file.browseAndLoad(notices.load());
    runtime.runUntilIdle();
    EXPECT_EQ(notices.log, (std::vector<std::string>{"cancelled", "cancelled"}));
}

// What is not a regular file is refused at once: a FIFO without a writer is not waited on, nor read
// as an empty file.
TEST_F(FileReferenceTest, UnreadableChoicesFailWithTheirReason) {
    // A reader that simply opened this pipe would wait for a writer that never comes, and the test
    // would hang instead of failing.
    const fs::path fifo = dir.path() / "pipe.bin";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<std::pair<fs::path, std::string>> cases = {
        {dir.path() / "gone.bin", "No such file or directory"},
        {dir.path(), "is a folder, not a regular file"},
        {fifo, "is a FIFO, not a regular file"},
    };
    for (const auto& [path, reason] : cases) {
        notices.log.clear();
        dialogs.scriptOpenAnswer(path);
        FileReference file;
        file.browseAndLoad(notices.load());
        runtime.runUntilIdle();
        // Two entries are expected because the choice is told before the file is examined:
        // "selected ..." comes first, the failure second. The assertion also guards the index used
        // on the next line.
        ASSERT_EQ(notices.log.size(), 2u) << path;
        EXPECT_EQ(notices.log[1], "failed '" + path.string() + "': " + reason);
    }
}

TEST_F(FileReferenceTest, RefusesFilesAboveTheLimitWithoutReadingThem) {
    const auto path = dir.path() / "huge.bin";
    { std::ofstream(path, std::ios::binary).put('x'); }
    // Growing the file by its size avoids writing that much content. The result is one byte above
    // the limit, the smallest size that exceeds it.
    fs::resize_file(path, FileReference::MAXIMUM_LOAD_BYTES + 1);
    // Calls the reading step directly, without dialog or runtime, so the refusal arrives as an
    // exception and not as a "failed" notice.
    EXPECT_THROW(FileReference::readWhole(path), PlatformError);
}

TEST_F(FileReferenceTest, DestroyedReferencesHearNothingMore) {
    dialogs.scriptOpenAnswer(dir.write("a.bin", "a"));
    {
        // The reference dies at the end of this block while its load is still pending. The runtime
        // then runs the remaining work, and not even a "cancelled" may reach the log.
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
    // The name given here is only a proposal for the dialog. The file is written to the path the
    // dialog answers, so measure.bin must not appear in the folder.
    file.save("record bytes", "measure.bin", notices.save());
    runtime.runUntilIdle();
    EXPECT_EQ(dialogs.proposedSaveNames(), (std::vector<std::string>{"measure.bin"}));
    EXPECT_EQ(notices.log, (std::vector<std::string>{"saved chosen.bin"}));
    EXPECT_EQ(contentOf(target), "record bytes");
    // One entry means chosen.bin alone; a temporary file that was not moved or removed would make
    // it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1) << "no temporary left";
}

TEST_F(FileReferenceTest, ACancelledSaveWritesNothing) {
    dialogs.scriptSaveAnswer(std::nullopt);
    FileReference file;
    file.save("bytes", "measure.bin", notices.save());
    runtime.runUntilIdle();
    EXPECT_EQ(notices.log, (std::vector<std::string>{"cancelled"}));
    // Nothing was put into the folder by this test, so any entry would come from the save, be it
    // the proposed name or a temporary file.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(FileReferenceTest, AFailedSaveKeepsWhatWasThere) {
    // A folder that cannot be written to (permissions do not hold back root), and a folder as target.
    const bool permissionsHold = ::geteuid() != 0;
    const auto target = dir.write("locked/old.bin", "old content");
    if (permissionsHold) {
        // Scripted before the folder answer below, because answers are used in order: the first
        // save gets the locked file, the second the folder. Mode 0500 lets the folder be read and
        // entered but takes no new entry.
        dialogs.scriptSaveAnswer(target);
        ::chmod(target.parent_path().c_str(), 0500);
    }
    dialogs.scriptSaveAnswer(dir.path());
    FileReference file;
    if (permissionsHold) file.save("new", "measure.bin", notices.save());
    file.save("new", "measure.bin", notices.save());
    // The folder stays locked until the runtime is idle, so that the save meets it in that state;
    // its permissions are given back only afterwards.
    runtime.runUntilIdle();
    ::chmod(target.parent_path().c_str(), 0700);
    // As root the locked case is left out, so only the save onto the folder reports, giving one
    // notice instead of two.
    ASSERT_EQ(notices.log.size(), permissionsHold ? 2u : 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix. The rest of the text differs between the two cases.
    for (const auto& notice : notices.log) EXPECT_EQ(notice.rfind("failed '", 0), 0u) << notice;
    EXPECT_EQ(contentOf(target), "old content");
    // Only old.bin may be in the locked folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()), 1);
}

// A folder, a FIFO, a socket or a device chosen as the file is refused with its reason and stays what
// it was: replacing it would break whatever uses it. A device is made where this run may make one (as
// root).
TEST_F(FileReferenceTest, ASaveOverWhatIsNotARegularFileIsRefusedAndLeavesItThere) {
    const auto fifo = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto socketPath = dir.path() / "socket";
    // The socket is bound but never listened on, since binding alone creates the entry in the
    // folder.
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, because the copy below also writes a terminating zero: an array of 108 bytes
    // takes a path of at most 107.
    ASSERT_LT(socketPath.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const auto folder = dir.path() / "folder";
    fs::create_directory(folder);
    std::vector<std::pair<fs::path, std::string>> cases = {{folder, "is a folder, not a regular file"},
                                                           {fifo, "is a FIFO, not a regular file"},
                                                           {socketPath, "is a socket, not a regular file"}};
    const auto device = dir.path() / "full";
    // Making a device node needs privileges. Where the call fails, the case is left out and the
    // test goes on with the other three.
    const bool deviceMade = ::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0;
    if (deviceMade) cases.emplace_back(device, "is a character device, not a regular file");
    for (const auto& [path, reason] : cases) {
        notices.log.clear();
        dialogs.scriptSaveAnswer(path);
        FileReference file;
        file.save("record", "measure.bin", notices.save());
        runtime.runUntilIdle();
        // The whole log is compared, so a "saved" before or after the failure would be noticed
        // too.
        EXPECT_EQ(notices.log, (std::vector<std::string>{"failed '" + path.string() + "': " + reason}));
    }
    ::close(listening);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_socket(socketPath));
    if (deviceMade) {
        EXPECT_TRUE(fs::is_character_file(device));
    }
    // Each case is one entry directly in this folder, so the count is three, or four with the
    // device.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), cases.size())
        << "no temporary left";
}

// Another user of a shared folder may plant, at the name a save draws for its temporary file, a link
// to a file of the user's, a link to where a file of the user's could be created, or a file of their
// own: the save draws another name, and fails with its reason when every name it draws is taken.
// Nothing planted is written into, through or over.
TEST_F(FileReferenceTest, ASaveNeverWritesIntoWhatIsPlantedAtItsTemporaryName) {
    const auto victim = dir.write("elsewhere/victim", "the user's file");
    // Its folder already exists because the victim was written there. Writing through the dangling
    // link would therefore succeed and create this file, which is what makes the later check
    // meaningful.
    const auto wouldBeVictim = dir.path() / "elsewhere" / "created";
    // It is opened to everyone just below, so permissions do not protect it: only refusing a name
    // already in use does.
    const auto plantedFile = dir.write("shared/.planted-file", "someone else's file");
    ::chmod(plantedFile.c_str(), 0666);
    fs::create_symlink(victim, dir.path() / "shared/.planted-link");
    fs::create_symlink(wouldBeVictim, dir.path() / "shared/.planted-dangling");
    // Three taken names and then a free one, so the save has to draw four times to succeed.
    std::deque<std::string> draws = {".planted-link", ".planted-dangling", ".planted-file", ".free"};
    // The last name is never removed, so it is drawn again without end. The queue is captured by
    // reference, and refilling it later changes the draws without installing a new function.
    RegularFile::drawTemporaryNamesWith([&draws] {
        if (draws.size() == 1) return draws.front();
        auto name = draws.front();
        draws.pop_front();
        return name;
    });
    const auto target = dir.path() / "shared" / "measure.bin";
    dialogs.scriptSaveAnswer(target);
    FileReference file;
    file.save("record", "measure.bin", notices.save());
    runtime.runUntilIdle();
    EXPECT_EQ(notices.log, (std::vector<std::string>{"saved measure.bin"}));
    EXPECT_EQ(contentOf(target), "record");

    notices.log.clear();
    // With a single name in the queue every draw hits the planted link. The save has to give up
    // after some number of draws, or the runtime would never become idle.
    draws = {".planted-link"};
    const auto second = dir.path() / "shared" / "second.bin";
    dialogs.scriptSaveAnswer(second);
    // The same FileReference is used again after its first save has ended.
    file.save("record", "measure.bin", notices.save());
    runtime.runUntilIdle();
    EXPECT_EQ(notices.log, (std::vector<std::string>{"failed '" + second.string() +
                                                     "': cannot create a temporary file beside it: File exists"}));
    EXPECT_FALSE(fs::exists(second));

    EXPECT_EQ(contentOf(victim), "the user's file");
    // This looks at the place the dangling link points to: a write through the link would have
    // created the file there.
    EXPECT_FALSE(fs::exists(wouldBeVictim));
    EXPECT_EQ(contentOf(plantedFile), "someone else's file");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "shared/.planted-link"));
    // The four are .planted-link, .planted-dangling, .planted-file and measure.bin. The name .free
    // is gone, and the refused second save has added nothing.
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()), 4)
        << "the three planted, the record";
}

// Any name the folder accepts can be saved, however long and in whatever characters: the temporary
// file beside it has a short name of its own. A name past the folder's limit fails with its reason.
TEST_F(FileReferenceTest, AnyNameTheFolderAcceptsIsSaved) {
    // Repeats a character of several bytes, which the string constructor with a count cannot do.
    const auto repeated = [](const std::string& character, size_t times) {
        std::string name;
        for (size_t i = 0; i < times; ++i) name += character;
        return name;
    };
    // The folder's limit counts bytes, not characters. In UTF-8 "é" takes two bytes and "心" three,
    // so 127 * 2 + 1 and 85 * 3 both reach 255, the longest name accepted here.
    const std::vector<std::pair<size_t, std::string>> accepted = {
        {217, std::string(217, 'm')},    {218, std::string(218, 'm')}, {255, std::string(255, 'm')},
        {255, repeated("é", 127) + "m"}, {255, repeated("心", 85)},
    };
    for (const auto& [bytes, name] : accepted) {
        // Checks the table itself, since the bytes of the non-ASCII literals depend on the
        // encoding used when compiling.
        ASSERT_EQ(name.size(), bytes);
        notices.log.clear();
        dialogs.scriptSaveAnswer(dir.path() / name);
        FileReference file;
        file.save("record", "measure.bin", notices.save());
        runtime.runUntilIdle();
        EXPECT_EQ(notices.log, (std::vector<std::string>{"saved " + name})) << bytes << " bytes";
        EXPECT_EQ(contentOf(dir.path() / name), "record") << bytes << " bytes";
    }
    notices.log.clear();
    // One byte more than the longest accepted name.
    const auto tooLong = dir.path() / std::string(256, 'm');
    dialogs.scriptSaveAnswer(tooLong);
    FileReference file;
    file.save("record", "measure.bin", notices.save());
    runtime.runUntilIdle();
    EXPECT_EQ(notices.log, (std::vector<std::string>{"failed '" + tooLong.string() + "': File name too long"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), accepted.size())
        << "no temporary left";
}

// A chosen path is outside text: a line break or a control byte in it stands escaped in a reason.
TEST_F(FileReferenceTest, AChosenPathStandsEscapedInItsReason) {
    // The file is not created. The escape \x1b ends at the dot, which is no hexadecimal digit; a
    // letter from a to f in that place would be read as part of the number.
    const auto missing = dir.path() / "line\nbreak\x1b.bin";
    // The folder in the middle does not exist, so the save already fails when it makes its
    // temporary file.
    const auto unwritable = dir.path() / "no\nfolder" / "measure.bin";
    dialogs.scriptOpenAnswer(missing);
    dialogs.scriptSaveAnswer(unwritable);
    FileReference file;
    // The load and the save are pending on one FileReference at the same time, and neither may
    // cancel the other.
    file.browseAndLoad(notices.load());
    file.save("record", "measure.bin", notices.save());
    runtime.runUntilIdle();
    // The save fails at once; the load reads in a task of its own after telling what was chosen.
    const std::string folder = dir.path().string();
    // The "selected" entry keeps its raw bytes because the callback receives the path itself. Only
    // the reason is escaped: the single byte 0x0a becomes the four characters \x0a.
    const std::vector<std::string> expected = {
        "selected line\nbreak\x1b.bin",
        "failed '" + folder +
            "/no\\x0afolder/measure.bin': cannot create a temporary file beside it: No such file or directory",
        "failed '" + folder + "/line\\x0abreak\\x1b.bin': No such file or directory",
    };
    EXPECT_EQ(notices.log, expected);
}

// A new record is the user's alone; one saved over an earlier file keeps that file's permissions;
// a link chosen as the file is replaced itself, never its target.
TEST_F(FileReferenceTest, ASavedFileHasSensiblePermissions) {
    const auto fresh = dir.path() / "new.bin";
    // It gets mode 0640 below, which differs from the 0600 of a new file, so a mode that was kept
    // can be told from one that was set afresh.
    const auto earlier = dir.write("earlier.bin", "an earlier record");
    ::chmod(earlier.c_str(), 0640);
    const auto linkTarget = dir.write("target.bin", "kept");
    const auto link = dir.path() / "link.bin";
    fs::create_symlink(linkTarget, link);
    // The log is not cleared between the rounds, so the order of this list is the order expected
    // at the end.
    for (const auto& path : {fresh, earlier, link}) {
        dialogs.scriptSaveAnswer(path);
        FileReference file;
        file.save("record", "measure.bin", notices.save());
        runtime.runUntilIdle();
        // Reading follows links, so for link.bin this would also hold if the record had gone into
        // the target. The checks on the link and its target at the end tell the two apart.
        EXPECT_EQ(contentOf(path), "record") << path;
    }
    EXPECT_EQ(notices.log, (std::vector<std::string>{"saved new.bin", "saved earlier.bin", "saved link.bin"}));
    // Looks at the entry itself without following a link. The mask drops the file type and leaves
    // the permission bits: 0100640 becomes 0640.
    const auto modeOf = [](const fs::path& path) {
        struct stat status {};
        ::lstat(path.c_str(), &status);
        return status.st_mode & 07777;
    };
    EXPECT_EQ(modeOf(fresh), 0600u);
    EXPECT_EQ(modeOf(earlier), 0640u);
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(contentOf(linkTarget), "kept");
}

// Without a widgets application no dialog can open. Each request must still be answered, with no
// path, and must leave one line in the trace; a caller left without an answer would wait for ever.
TEST(QtFileDialogs, WithoutTheWidgetsApplicationEveryDialogIsCancelled) {
    VirtualRuntime runtime;
    std::vector<std::string> errors;
    Trace::setSink([&](const std::string& line) { errors.push_back(line); });
    QtFileDialogs dialogs;
    std::vector<bool> answers;
    dialogs.askFileToOpen([&](auto chosen) { answers.push_back(chosen.has_value()); });
    dialogs.askFileToSave("measure.bin", [&](auto chosen) { answers.push_back(chosen.has_value()); });
    runtime.runUntilIdle();
    // The sink refers to the local list of errors, so it is taken out before that list goes away.
    Trace::setSink({});
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(errors.size(), 2u);
}

// Uses no fixture, because the fixture's own scripted dialogs would already be current. Building
// dialogs installs them, and destroying them brings back those installed before, so the outer ones
// return when the inner block ends.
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
