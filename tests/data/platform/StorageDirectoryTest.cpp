// The storage directory holds health data: it is created closed to other users; an existing one of
// this user's own that others may only read or enter is closed to them; one that is another user's or
// that other users may write into is refused and left as it is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/files/PlatformError.hpp"
#include "platform/storage/StorageDirectory.hpp"
#include "platform/trace/Trace.hpp"
#include "support/TempDir.hpp"

namespace data_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An owner that no account of the machine has.
constexpr uid_t anotherUser = 12345;

// The trace lines written while it lives.
struct TraceLines {
    TraceLines() {
        platform::Trace::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~TraceLines() { platform::Trace::setSink({}); }
    std::vector<std::string> lines;
};

struct stat statusOf(const std::filesystem::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}

// Each case is also reached through a link at the storage folder and through a link at the folder
// above it: the checks and the change apply to the real folder, whose path is the one returned or the
// one the refusal names.
TEST(StorageDirectoryTest, IsCreatedPrivateAnOpenOneOfOursIsClosedAndOneOthersCouldChangeIsRefused) {
    struct Case {
        std::string name;
        mode_t before;  // 0: missing
        bool anotherUsers;
        mode_t after;
        std::string refusal;  // the reason given, or "" when the folder is taken
    };
    const std::string writable = "other users may write into it";
    const std::string theirs = "it belongs to another user";
    const Case cases[] = {
        {"missing", 0, false, 0700, ""},
        {"ours, private", 0700, false, 0700, ""},
        {"ours, open to all to read", 0755, false, 0700, ""},
        {"ours, open to the group to read", 0750, false, 0700, ""},
        {"ours, sticky, open to all to read", 01755, false, 01700, ""},
        {"ours, the group may write", 0770, false, 0770, writable},
        {"ours, all may write", 0777, false, 0777, writable},
        {"ours, others may only write", 0703, false, 0703, writable},
        {"shared, sticky", 01777, false, 01777, writable},
        {"another user's", 0755, true, 0755, theirs},
        {"another user's, private", 0700, true, 0700, theirs},
        {"another user's, shared", 01777, true, 01777, theirs},
    };
    enum class Reached { Directly, ThroughItsOwnLink, ThroughALinkAbove };
    const std::pair<Reached, std::string> ways[] = {{Reached::Directly, "directly"},
                                                    {Reached::ThroughItsOwnLink, "through its own link"},
                                                    {Reached::ThroughALinkAbove, "through a link above"}};
    for (const auto& testCase : cases) {
        // Only root can hand a folder to another user.
        if (testCase.anotherUsers && ::geteuid() != 0) continue;
        const uid_t owner = testCase.anotherUsers ? anotherUser : ::geteuid();
        for (const auto& [reached, way] : ways) {
            const std::string name = testCase.name + ", reached " + way;
            testing_support::TempDir parent;
            const auto real = parent.path() / "real" / "tembrel";
            std::filesystem::create_directories(real.parent_path());
            if (testCase.before != 0) {
                std::filesystem::create_directory(real);
                ASSERT_EQ(::chmod(real.c_str(), testCase.before), 0);
                if (testCase.anotherUsers) {
                    ASSERT_EQ(::chown(real.c_str(), anotherUser, anotherUser), 0);
                }
            }
            auto location = real;
            if (reached == Reached::ThroughItsOwnLink) {
                if (testCase.before == 0) continue;  // a link to nothing is no folder to create
                location = parent.path() / "link";
                std::filesystem::create_directory_symlink(real, location);
            } else if (reached == Reached::ThroughALinkAbove) {
                location = parent.path() / "above" / "tembrel";
                std::filesystem::create_directory_symlink(real.parent_path(), location.parent_path());
            }
            platform::StorageDirectory::setPath(location);
            TraceLines trace;
            if (testCase.refusal.empty()) {
                EXPECT_EQ(platform::StorageDirectory::path(), real) << name;
            } else {
                try {
                    platform::StorageDirectory::path();
                    ADD_FAILURE() << name << " was taken as the storage directory";
                } catch (const platform::PlatformError& error) {
                    EXPECT_EQ(error.what(),
                              "cannot use the storage directory " + real.string() + ": " + testCase.refusal)
                        << name;
                }
            }
            EXPECT_EQ(statusOf(real).st_mode & 07777, testCase.after) << name;
            EXPECT_EQ(statusOf(real).st_uid, owner) << name;
            // A missing folder is made private at once: it never needs closing.
            if (testCase.refusal.empty() && (testCase.before & 077) != 0) {
                EXPECT_THAT(trace.lines,
                            ElementsAre("closed the storage directory " + real.string() + " to other users"))
                    << name;
            } else {
                EXPECT_THAT(trace.lines, IsEmpty()) << name;
            }
        }
    }
    platform::StorageDirectory::setPath(std::nullopt);
}

// A folder name is outside text: a line break in it stands escaped in the trace and in the refusal.
TEST(StorageDirectoryTest, ALineBreakInTheFolderNameIsEscapedInTheTraceAndTheRefusal) {
    testing_support::TempDir parent;
    const auto location = parent.path() / "line\nbreak";
    const std::string shown = (parent.path() / "line\\x0abreak").string();
    TraceLines trace;
    std::filesystem::create_directory(location);
    platform::StorageDirectory::setPath(location);

    ASSERT_EQ(::chmod(location.c_str(), 0755), 0);
    platform::StorageDirectory::path();
    EXPECT_THAT(trace.lines, ::testing::Contains("closed the storage directory " + shown + " to other users"));

    ASSERT_EQ(::chmod(location.c_str(), 0777), 0);
    std::string refusal;
    try {
        platform::StorageDirectory::path();
    } catch (const platform::PlatformError& error) {
        refusal = error.what();
    }
    EXPECT_EQ(refusal, "cannot use the storage directory " + shown + ": other users may write into it");
    platform::StorageDirectory::setPath(std::nullopt);
}

// What stands at the storage path and is no folder is refused with its reason, and left as it is.
TEST(StorageDirectoryTest, WhatIsNoFolderIsRefusedAndLeftAsItIs) {
    testing_support::TempDir parent;
    const auto location = parent.path() / "tembrel";
    struct Case {
        std::string name;
        std::function<void()> plant;
        std::string reason;
    };
    const Case cases[] = {
        {"a file", [&] { parent.write("tembrel", "kept"); }, "Not a directory"},
        {"a link to a file", [&] { std::filesystem::create_symlink(parent.write("file", "kept"), location); },
         "Not a directory"},
        {"a link to nothing", [&] { std::filesystem::create_symlink(parent.path() / "nothing", location); },
         "No such file or directory"},
    };
    for (const auto& testCase : cases) {
        std::filesystem::remove_all(location);
        testCase.plant();
        const auto before = std::filesystem::symlink_status(location).type();
        platform::StorageDirectory::setPath(location);
        try {
            platform::StorageDirectory::path();
            ADD_FAILURE() << testCase.name << " was taken as the storage directory";
        } catch (const platform::PlatformError& error) {
            EXPECT_EQ(error.what(), "cannot open the storage directory " + location.string() + ": " + testCase.reason)
                << testCase.name;
        }
        EXPECT_EQ(std::filesystem::symlink_status(location).type(), before) << testCase.name;
        EXPECT_FALSE(std::filesystem::exists(parent.path() / "nothing")) << testCase.name;
    }
    platform::StorageDirectory::setPath(std::nullopt);
}

}  // namespace
}  // namespace data_tests
