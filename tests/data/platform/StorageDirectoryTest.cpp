// The storage directory holds health data: it is created closed to other users, and an existing one
// that is open to them is closed when it is this user's own, never changed when it is shared.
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

mode_t modeOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return 0;
    return status.st_mode & 07777;
}

// Each case is also reached through a link at the storage folder and through a link at the folder
// above it: the checks and the change apply to the real folder, whose path is the one returned.
TEST(StorageDirectoryTest, IsCreatedPrivateAndAnOpenOneOfOursIsClosed) {
    struct Case {
        std::string name;
        mode_t before;  // 0: missing
        bool someoneElses;
        mode_t after;
        std::string reported;  // the reason given, or "" when nothing is reported
    };
    const Case cases[] = {
        {"missing", 0, false, 0700, ""},
        {"ours, open to all", 0755, false, 0700, ""},
        {"ours, open to the group", 0770, false, 0700, ""},
        {"ours, private", 0700, false, 0700, ""},
        {"shared, sticky", 01777, false, 01777, "it is a folder shared with other users"},
        {"someone else's", 0755, true, 0755, "it is not this user's own folder"},
        {"someone else's, shared", 01777, true, 01777, "it is a folder shared with other users"},
    };
    enum class Reached { Directly, ThroughItsOwnLink, ThroughALinkAbove };
    const std::pair<Reached, std::string> ways[] = {{Reached::Directly, "directly"},
                                                    {Reached::ThroughItsOwnLink, "through its own link"},
                                                    {Reached::ThroughALinkAbove, "through a link above"}};
    std::vector<std::string> errors;
    platform::Trace::setSink([&errors](const std::string& line) {
        if (line.rfind("error: ", 0) == 0) errors.push_back(line);
    });
    for (const auto& testCase : cases) {
        // Only root can hand a folder to another user.
        if (testCase.someoneElses && ::geteuid() != 0) continue;
        for (const auto& [reached, way] : ways) {
            const std::string name = testCase.name + ", reached " + way;
            testing_support::TempDir parent;
            const auto real = parent.path() / "real" / "tembrel";
            std::filesystem::create_directories(real.parent_path());
            if (testCase.before != 0) {
                std::filesystem::create_directory(real);
                ASSERT_EQ(::chmod(real.c_str(), testCase.before), 0);
                if (testCase.someoneElses) {
                    ASSERT_EQ(::chown(real.c_str(), 65534, 65534), 0);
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
            errors.clear();
            platform::StorageDirectory::setPath(location);
            EXPECT_EQ(platform::StorageDirectory::path(), real) << name;
            EXPECT_EQ(modeOf(real), testCase.after) << name;
            if (testCase.reported.empty()) {
                EXPECT_THAT(errors, ::testing::IsEmpty()) << name;
            } else {
                EXPECT_THAT(errors, ::testing::ElementsAre("error: the storage directory " + real.string() +
                                                           " is open to other users: " + testCase.reported))
                    << name;
            }
        }
    }
    platform::StorageDirectory::setPath(std::nullopt);
    platform::Trace::setSink({});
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
