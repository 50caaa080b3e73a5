#pragma once

#include <string>
#include <vector>

#include "platform/runtime/VirtualRuntime.hpp"
#include "support/TempDir.hpp"

namespace testing_support {

// The desktop's opener program for a test: a shell script that runs in a folder of its own, writes
// down the arguments of each start, then ends as its shell text says ("exit 1", "sleep 0.2; exit 0"),
// writing down that it ended unless a signal stops it.
class FakeOpener {
public:
    explicit FakeOpener(const std::string& ending);

    const std::string& program() const { return _program; }
    const std::filesystem::path& folder() const { return _folder.path(); }
    // The arguments of each start so far, in the order they were written down.
    std::vector<std::vector<std::string>> starts() const;

    // Runs the loop, waiting on the clock, until this many starts have ended, then a moment longer, for
    // their ends to reach the loop; false when they do not end within 10 s.
    bool runUntilEnded(platform::VirtualRuntime& runtime, size_t endCount) const;

private:
    size_t ends() const;

    TempDir _folder;
    std::string _program;
};

}  // namespace testing_support
