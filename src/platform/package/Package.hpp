#pragma once

#include "platform/files/PlatformError.hpp"

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// The application package: read-only files reached by a path relative to the package root. The root
// is TEMBREL_PACKAGE_ROOT when set, else the "assets" folder beside the executable, else the source
// tree's assets folder the program was built from.
class Package {
public:
    static std::filesystem::path root();
    static void setRoot(const std::filesystem::path& root);

    // The full path of a packaged file. Refuses (PlatformError) an empty path, an absolute path and
    // any ".." segment, so that no name read from a file or a server can leave the package.
    static std::filesystem::path resolve(const std::string& relativePath);

    // What a packaged file of each kind may weigh: the shipped ones fit many times over (the
    // largest document is under 20 KB, the largest picture under 130 KB), and a file past its bound
    // (a link to an endless device, a damaged package) is refused rather than read.
    static constexpr uint64_t MAXIMUM_DOCUMENT_BYTES = 4ull * 1024 * 1024;
    static constexpr uint64_t MAXIMUM_PICTURE_BYTES = 16ull * 1024 * 1024;

    // The whole file as bytes. PlatformError with the reason when it cannot be read, is not a
    // regular file (a folder, a FIFO, a device) or holds more than maximumBytes.
    static std::string readFile(const std::string& relativePath, uint64_t maximumBytes = MAXIMUM_DOCUMENT_BYTES);
};

}  // namespace platform
