#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

namespace platform {

// Who may reach what holds the user's health data. The user's own is what belongs to the effective user:
// root's own files belong to root. Root may open anybody's file, so what decides is the owner and the
// mode, never whether a file can be opened.
class PrivateAccess {
public:
    PrivateAccess() = delete;

    // Why the folder or file of this status may not hold the data, or none: it belongs to another user,
    // or it is a folder that other users may write into, sticky or not (they may put files and links of
    // their own in it, before the user's are made or in their place).
    static std::optional<std::string> refusal(const struct stat& status);
    // The mode that closes it to the other users who may still read, write or enter it, the owner's
    // bits kept; none when it is closed to them.
    static std::optional<mode_t> closedMode(const struct stat& status);
};

}  // namespace platform
