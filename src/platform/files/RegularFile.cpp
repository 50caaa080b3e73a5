#include "platform/files/RegularFile.hpp"

#include "platform/files/FileDescriptor.hpp"
#include "platform/files/PlatformError.hpp"

#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr size_t readPieceBytes = 64 * 1024;
constexpr int temporaryNameAttempts = 16;

[[noreturn]] void failWithErrno(const std::string& what = {}) {
    const std::string reason = std::strerror(errno);
    throw PlatformError(what.empty() ? reason : what + ": " + reason);
}

std::string notRegular(mode_t mode) {
    const char* kind = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "something";
    return std::string("is ") + kind + ", not a regular file";
}

std::string tooLarge(uint64_t maximumBytes) {
    return "too large (more than " + std::to_string(maximumBytes) + " bytes)";
}

std::function<std::string()>& temporaryNameDraw() {
    static std::function<std::string()> draw;
    return draw;
}

// A name no one can foresee, so nothing can be planted there beforehand. It owes nothing to the
// file's own name, which may take all the room the folder gives a name.
std::string unpredictableName() {
    static std::random_device entropy;
    static constexpr char digits[] = "0123456789abcdef";
    std::string name = ".";
    for (int i = 0; i < 4; ++i) {
        const auto value = entropy();
        for (int shift = 0; shift < 32; shift += 4) name += digits[(value >> shift) & 0xF];
    }
    return name + ".part";
}

// In the file's own folder, so that the rename that puts it in place stays on one file system.
std::filesystem::path temporaryBeside(const std::filesystem::path& path) {
    const auto& draw = temporaryNameDraw();
    return path.parent_path() / (draw ? draw() : unpredictableName());
}

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) failWithErrno("write error");
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

}  // namespace

std::string RegularFile::read(const std::filesystem::path& path, uint64_t maximumBytes) {
    // Opened before it is looked at, so that what is checked is what is read; O_NONBLOCK keeps a
    // FIFO from holding the open until a writer comes.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) failWithErrno();
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) failWithErrno();
    if (!S_ISREG(status.st_mode)) throw PlatformError(notRegular(status.st_mode));
    const auto announced = static_cast<uint64_t>(status.st_size);
    if (announced > maximumBytes) throw PlatformError(tooLarge(maximumBytes));

    // The announced size is only a hint: a file can grow while read, and some announce none.
    std::string bytes;
    bytes.reserve(static_cast<size_t>(announced));
    char piece[readPieceBytes];
    for (;;) {
        const ssize_t got = ::read(file.get(), piece, sizeof piece);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failWithErrno("read error");
        if (got == 0) return bytes;
        if (bytes.size() + static_cast<size_t>(got) > maximumBytes) throw PlatformError(tooLarge(maximumBytes));
        bytes.append(piece, static_cast<size_t>(got));
    }
}

void RegularFile::replace(const std::filesystem::path& path, std::string_view bytes) {
    struct stat existing {};
    const bool exists = ::lstat(path.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) failWithErrno();
    if (exists && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode))
        throw PlatformError(notRegular(existing.st_mode));

    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < temporaryNameAttempts; ++attempt) {
        temporary = temporaryBeside(path);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) failWithErrno("cannot create a temporary file beside it");
    FileDescriptor file(fd);
    try {
        writeAll(file.get(), bytes);
        if (exists && S_ISREG(existing.st_mode) && ::fchmod(file.get(), existing.st_mode & 0777) != 0)
            failWithErrno("cannot keep the file's permissions");
        if (::fsync(file.get()) != 0) failWithErrno("write error");
        if (!file.close()) failWithErrno("write error");
        if (::rename(temporary.c_str(), path.c_str()) != 0) failWithErrno();
    } catch (const PlatformError&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

void RegularFile::drawTemporaryNamesWith(std::function<std::string()> draw) { temporaryNameDraw() = std::move(draw); }

}  // namespace platform
