#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The application's storage directory, where the user's own files live. It is TEMBREL_STORAGE_DIR
// when set, else $XDG_DATA_HOME/tembrel, else ~/.local/share/tembrel. It holds health data, so it is
// created with mode 0700 (its missing parents with the usual mode); PlatformError when it cannot be,
// or when what stands there is no folder. Links on the way to it, the folder's own included, are
// followed. An existing one is refused with the reason (PlatformError, the folder left as it is) when
// it is another user's or other users may write into it, such as a shared /tmp; one of this user's
// own that others may only read or enter is closed to them.
class StorageDirectory {
public:
    StorageDirectory() = delete;

    // The directory, created when missing, as its real path: every link on the way resolved.
    static std::filesystem::path path();
    // Where the directory is or would be, without creating it; PlatformError when no rule gives one.
    static std::filesystem::path location();
    // Replaces the location (tests and tools); none restores the rule above.
    static void setPath(std::optional<std::filesystem::path> directory);
};

}  // namespace platform
