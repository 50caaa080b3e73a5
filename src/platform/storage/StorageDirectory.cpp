#include "platform/storage/StorageDirectory.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/files/FileDescriptor.hpp"
#include "platform/files/PlatformError.hpp"
#include "platform/storage/PrivateAccess.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/xml/TextUtils.hpp"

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

PlatformError cannot(const char* what, const std::filesystem::path& directory, const std::string& reason) {
    return PlatformError(std::string("cannot ") + what + " the storage directory " + escaped(directory.string()) +
                         ": " + reason);
}

// The real folder behind every link on the way to it.
std::filesystem::path resolved(const std::filesystem::path& directory) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(directory.c_str(), nullptr), &std::free);
    if (!real) throw cannot("open", directory, std::strerror(errno));
    return real.get();
}

// The folder holds health data. One that other users may write into (a shared one such as /tmp) or that
// is another user's is refused: they could read what lands in it, or put files and links of their own in
// the place of the user's. The user's own that others may only read or enter is closed to them, or
// reported when it cannot be: the files in it are closed to them all the same. The checks and the
// change act through the descriptor of the folder opened, not on what the path names afterwards;
// whatever opens a file in it by its path later checks the folder again.
void keepPrivate(const FileDescriptor& folder, const std::filesystem::path& directory) {
    struct stat status {};
    if (::fstat(folder.get(), &status) != 0) throw cannot("check", directory, std::strerror(errno));
    if (const auto refusal = PrivateAccess::refusal(status)) throw cannot("use", directory, *refusal);
    const auto closed = PrivateAccess::closedMode(status);
    if (!closed) return;
    if (::fchmod(folder.get(), *closed) == 0)
        Trace::line("closed the storage directory " + escaped(directory.string()) + " to other users");
    else
        Trace::error("the storage directory " + escaped(directory.string()) +
                     " is open to other users: " + std::strerror(errno));
}
}  // namespace

std::filesystem::path StorageDirectory::location() { return configuredPath() ? *configuredPath() : fromEnvironment(); }

std::filesystem::path StorageDirectory::path() {
    const auto directory = location();
    std::error_code error;
    if (directory.has_parent_path()) std::filesystem::create_directories(directory.parent_path(), error);
    if (error) throw cannot("create", directory, error.message());
    // Made before it is looked at: one that was there, or appeared meanwhile, is checked all the same.
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST)
        throw cannot("create", directory, std::strerror(errno));

    // Resolved once, so that the database and its journals are found by one path for the whole run.
    const auto real = resolved(directory);
    const FileDescriptor folder(::open(real.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.get() < 0) throw cannot("open", directory, std::strerror(errno));
    keepPrivate(folder, real);
    return real;
}

void StorageDirectory::setPath(std::optional<std::filesystem::path> directory) {
    configuredPath() = std::move(directory);
}

}  // namespace platform
