#include "platform/dialogs/FileReference.hpp"

#include "platform/dialogs/FileDialogs.hpp"
#include "platform/package/Package.hpp"
#include "platform/runtime/Runtime.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace platform {

namespace {
std::string describe(const std::filesystem::path& path, const std::string& problem) {
    return "'" + path.string() + "': " + problem;
}
}  // namespace

FileReference::FileReference() = default;

FileReference::~FileReference() { *_alive = false; }

void FileReference::browseAndLoad(LoadNotices notices) {
    FileDialogs::current().askFileToOpen([alive = _alive, notices = std::move(notices)](auto chosen) {
        if (!*alive) return;
        if (!chosen) {
            if (notices.cancelled) notices.cancelled();
            return;
        }
        if (notices.selected) notices.selected(*chosen);
        if (!*alive) return;
        // The bytes are read in a task of their own, so that the "selected" state is seen first.
        Runtime::current().post([alive, notices, path = *chosen] {
            if (!*alive) return;
            std::string bytes;
            try {
                bytes = readWhole(path);
            } catch (const PlatformError& error) {
                if (notices.failed) notices.failed(error.what());
                return;
            }
            if (notices.loaded) notices.loaded(std::move(bytes));
        });
    });
}

void FileReference::save(std::string bytes, const std::string& proposedName, SaveNotices notices) {
    FileDialogs::current().askFileToSave(
        proposedName, [alive = _alive, bytes = std::move(bytes), notices = std::move(notices)](auto chosen) {
            if (!*alive) return;
            if (!chosen) {
                if (notices.cancelled) notices.cancelled();
                return;
            }
            try {
                writeWhole(*chosen, bytes);
            } catch (const PlatformError& error) {
                if (notices.failed) notices.failed(error.what());
                return;
            }
            if (notices.saved) notices.saved(*chosen);
        });
}

std::string FileReference::readWhole(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) throw PlatformError(describe(path, error.message()));
    if (!std::filesystem::is_regular_file(status)) throw PlatformError(describe(path, "not a regular file"));
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw PlatformError(describe(path, error.message()));
    if (size > MAXIMUM_LOAD_BYTES)
        throw PlatformError(describe(path, "too large (" + std::to_string(size) + " bytes, at most " +
                                               std::to_string(MAXIMUM_LOAD_BYTES) + ")"));
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PlatformError(describe(path, std::strerror(errno)));
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()) || in.bad())
        throw PlatformError(describe(path, "read error"));
    // A file that grew since its size was taken is read as it was then; one more byte tells.
    if (in.peek() != std::ifstream::traits_type::eof()) throw PlatformError(describe(path, "changed while read"));
    return bytes;
}

void FileReference::writeWhole(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) throw PlatformError(describe(path, "is a folder"));
    auto temporary = path;
    temporary += ".part" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw PlatformError(describe(path, std::strerror(errno)));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            const std::string reason = std::strerror(errno);
            std::filesystem::remove(temporary, error);
            throw PlatformError(describe(path, "write error: " + reason));
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw PlatformError(describe(path, error.message()));
    }
}

}  // namespace platform
