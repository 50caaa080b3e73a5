// The storage directory holds health data: it is created closed to other users, and an existing one
// that is open to them is closed when it is this user's own, never changed when it is shared.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

TEST(StorageDirectoryTest, IsCreatedPrivateAndAnOpenOneOfOursIsClosed) {
    struct Case {
        std::string name;
        mode_t before;  // 0: missing
        bool someoneElses;
        mode_t after;
        bool reported;
    };
    const Case cases[] = {
        {"missing", 0, false, 0700, false},
        {"ours, open to all", 0755, false, 0700, false},
        {"ours, open to the group", 0770, false, 0700, false},
        {"ours, private", 0700, false, 0700, false},
        {"shared, sticky", 01777, false, 01777, true},
        {"someone else's", 0755, true, 0755, true},
    };
    std::vector<std::string> errors;
    platform::Trace::setSink([&errors](const std::string& line) {
        if (line.rfind("error: ", 0) == 0) errors.push_back(line);
    });
    for (const auto& testCase : cases) {
        // Only root can hand a folder to another user.
        if (testCase.someoneElses && ::geteuid() != 0) continue;
        testing_support::TempDir parent;
        const auto folder = parent.path() / "tembrel";
        if (testCase.before != 0) {
            std::filesystem::create_directory(folder);
            ASSERT_EQ(::chmod(folder.c_str(), testCase.before), 0);
            if (testCase.someoneElses) {
                ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
            }
        }
        errors.clear();
        platform::StorageDirectory::setPath(folder);
        EXPECT_EQ(platform::StorageDirectory::path(), folder) << testCase.name;
        EXPECT_EQ(modeOf(folder), testCase.after) << testCase.name;
        EXPECT_EQ(errors.size(), testCase.reported ? 1u : 0u) << testCase.name;
    }
    platform::StorageDirectory::setPath(std::nullopt);
    platform::Trace::setSink({});
}

}  // namespace
}  // namespace data_tests
