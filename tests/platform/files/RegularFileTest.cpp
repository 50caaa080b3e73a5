// A read stops at its bound whatever size the file announces: more than it holds (a sparse file, which
// must not be made room for), or less (a file of the kernel, which announces none).
#include "platform/files/PlatformError.hpp"
#include "platform/files/RegularFile.hpp"

#include "support/TempDir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using platform::RegularFile;

TEST(RegularFile, TheBoundHoldsWhateverSizeTheFileAnnounces) {
    testing_support::TempDir dir;
    const auto sparse = dir.write("sparse.bin", "");
    std::filesystem::resize_file(sparse, uint64_t{1} << 42);  // 4 TiB: more than any machine could hold
    const std::filesystem::path announcingNothing = "/proc/self/status";
    ASSERT_EQ(std::filesystem::file_size(announcingNothing), 0u);
    ASSERT_THAT(RegularFile::read(announcingNothing, 1 << 20), ::testing::StartsWith("Name:"));
    for (const auto& path : {sparse, announcingNothing}) {
        try {
            RegularFile::read(path, 100);
            ADD_FAILURE() << "read " << path;
        } catch (const platform::PlatformError& error) {
            EXPECT_STREQ(error.what(), "too large (more than 100 bytes)") << path;
        }
    }
}

}  // namespace
