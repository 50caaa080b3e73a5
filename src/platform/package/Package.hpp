#pragma once

#include "platform/package/PlatformError.hpp"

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

    // The whole file as bytes; PlatformError with the reason when it cannot be read.
    static std::string readFile(const std::string& relativePath);
};

}  // namespace platform
