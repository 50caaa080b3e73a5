#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace testing_support {

// Holds every write of this process to a regular file within a size, as a full disk does: a write
// past it fails (EFBIG) instead of raising SIGXFSZ. The limit and the signal's handling are put back
// at the end.
class FileSizeLimit {
public:
    explicit FileSizeLimit(uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _previous{};
    struct sigaction _previousAction {};
};

}  // namespace testing_support
