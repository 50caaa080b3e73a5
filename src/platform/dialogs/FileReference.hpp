#pragma once

#include "platform/events/LifetimeToken.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// A file that the user chooses through the current FileDialogs, to load its bytes or to save bytes
// into. Every notice comes on the loop, after the call that started it has returned; destroying the
// FileReference drops the notices still to come.
class FileReference {
public:
    // Files larger than this are refused rather than read: a chosen file is outside input.
    static constexpr uint64_t MAXIMUM_LOAD_BYTES = 64ull * 1024 * 1024;

    struct LoadNotices {
        // A file was chosen; its bytes are read next.
        std::function<void(const std::filesystem::path&)> selected;
        std::function<void(std::string bytes)> loaded;
        // The user closed the dialog without choosing.
        std::function<void()> cancelled;
        // The chosen file cannot be read: the reason, naming the file.
        std::function<void(const std::string& reason)> failed;
    };
    struct SaveNotices {
        std::function<void(const std::filesystem::path&)> saved;
        std::function<void()> cancelled;
        // The file cannot be written: the reason, naming the file. Nothing of it is left behind, and
        // a file that was there before keeps its content.
        std::function<void(const std::string& reason)> failed;
    };

    FileReference();
    FileReference(const FileReference&) = delete;
    FileReference& operator=(const FileReference&) = delete;

    // Opens the dialog for a file of any type and reads the chosen one whole. Notices left empty are
    // not sent.
    void browseAndLoad(LoadNotices notices);
    // Opens the save dialog with the proposed name and writes the bytes where the user chose.
    void save(std::string bytes, const std::string& proposedName, SaveNotices notices);

    // The whole file, or PlatformError with the reason, naming the file: missing, not a regular
    // file, too large, unreadable.
    static std::string readWhole(const std::filesystem::path& path);
    // Replaces the file in one step, as RegularFile::replace does; PlatformError with the reason,
    // naming the file, when it cannot: a folder, a FIFO or a device at the path, a folder that
    // cannot be written, a full disk.
    static void writeWhole(const std::filesystem::path& path, const std::string& bytes);

private:
    LifetimeToken _lifetime;
};

}  // namespace platform
