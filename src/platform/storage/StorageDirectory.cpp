#include "platform/storage/StorageDirectory.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/package/Package.hpp"
#include "platform/trace/Trace.hpp"

namespace platform {

namespace {
std::optional<std::filesystem::path>& configuredPath() {
    static std::optional<std::filesystem::path> directory;
    return directory;
}

std::filesystem::path fromEnvironment() {
    if (const char* storage = std::getenv("TEMBREL_STORAGE_DIR"); storage && *storage) return storage;
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::filesystem::path(dataHome) / "tembrel";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw PlatformError("no storage directory: neither XDG_DATA_HOME nor HOME is set");
    return std::filesystem::path(home) / ".local" / "share" / "tembrel";
}

// A folder that others may read or enter exposes the health data in it. Ours is closed to them; a
// folder of somebody else's, or a shared one (sticky, such as /tmp), is only reported.
void keepPrivate(const std::filesystem::path& directory) {
    struct stat status {};
    if (::stat(directory.c_str(), &status) != 0 || (status.st_mode & 077) == 0) return;
    const bool ours = status.st_uid == ::geteuid() && (status.st_mode & S_ISVTX) == 0;
    if (ours && ::chmod(directory.c_str(), status.st_mode & 07700) == 0) {
        Trace::line("closed the storage directory " + directory.string() + " to other users");
        return;
    }
    Trace::error("the storage directory " + directory.string() + " is open to other users: " +
                 (ours ? std::string(std::strerror(errno)) : "it is not this user's own folder"));
}
}  // namespace

std::filesystem::path StorageDirectory::location() { return configuredPath() ? *configuredPath() : fromEnvironment(); }

std::filesystem::path StorageDirectory::path() {
    const auto directory = location();
    std::error_code error;
    if (std::filesystem::is_directory(directory, error)) {
        keepPrivate(directory);
        return directory;
    }

    if (directory.has_parent_path()) std::filesystem::create_directories(directory.parent_path(), error);
    if (error)
        throw PlatformError("cannot create the storage directory " + directory.string() + ": " + error.message());
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST)
        throw PlatformError("cannot create the storage directory " + directory.string() + ": " + std::strerror(errno));
    return directory;
}

void StorageDirectory::setPath(std::optional<std::filesystem::path> directory) {
    configuredPath() = std::move(directory);
}

}  // namespace platform
