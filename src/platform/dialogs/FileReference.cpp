/*
 * Turns the answer of the current file dialogs into notices. Loading takes two tasks, one for the
 * choice and one for the read, while saving writes within the answer itself. The callbacks hold a
 * watch on _lifetime instead of relying on the object, and a PlatformError from the file access
 * ends as a failed notice.
 */
#include "platform/dialogs/FileReference.hpp"

#include "platform/dialogs/FileDialogs.hpp"
#include "platform/files/PlatformError.hpp"
#include "platform/files/RegularFile.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/xml/TextUtils.hpp"

namespace platform {

namespace {
std::string describe(const std::filesystem::path& path, const std::string& problem) {
    return "'" + escaped(path.string()) + "': " + problem;
}
}  // namespace

FileReference::FileReference() = default;

void FileReference::browseAndLoad(LoadNotices notices) {
    FileDialogs::current().askFileToOpen([alive = _lifetime.watch(), notices = std::move(notices)](auto chosen) {
        if (!alive.alive()) return;
        if (!chosen) {
            if (notices.cancelled) notices.cancelled();
            return;
        }
        if (notices.selected) notices.selected(*chosen);
        // The selected listener may have destroyed the FileReference, in which case the read is
        // not even posted.
        if (!alive.alive()) return;
        // The bytes are read in a task of their own, so that the "selected" state is seen first.
        Runtime::current().post([alive, notices, path = *chosen] {
            if (!alive.alive()) return;
            std::string bytes;
            // Only the read is inside the try, so an error thrown by the loaded listener is not
            // reported as a failed read.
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

// The bytes move into the callback, because save() returns before the user has answered.
void FileReference::save(std::string bytes, const std::string& proposedName, SaveNotices notices) {
    FileDialogs::current().askFileToSave(
        proposedName, [alive = _lifetime.watch(), bytes = std::move(bytes), notices = std::move(notices)](auto chosen) {
            // Checked before the write: once the FileReference is gone, a late answer leaves the
            // chosen file untouched.
            if (!alive.alive()) return;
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
    try {
        return RegularFile::read(path, MAXIMUM_LOAD_BYTES);
    } catch (const PlatformError& error) {
        // The error is thrown anew with the escaped path in front, so that callers of the static
        // function get the file's name too.
        throw PlatformError(describe(path, error.what()));
    }
}

void FileReference::writeWhole(const std::filesystem::path& path, const std::string& bytes) {
    try {
        RegularFile::replace(path, bytes);
    } catch (const PlatformError& error) {
        throw PlatformError(describe(path, error.what()));
    }
}

}  // namespace platform
