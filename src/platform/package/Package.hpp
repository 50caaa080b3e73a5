#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

// A failure of the platform layer, with a text for the technical message of the caller's error.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
