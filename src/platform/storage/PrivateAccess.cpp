/*
 * Judges a folder or file from its stat result alone, by owner and mode bits, without touching the
 * file system.
 */
#include "platform/storage/PrivateAccess.hpp"

#include <unistd.h>

namespace platform {

std::optional<std::string> PrivateAccess::refusal(const struct stat& status) {
    if (status.st_uid != ::geteuid()) return "it belongs to another user";
    if (S_ISDIR(status.st_mode) && (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) return "other users may write into it";
    return std::nullopt;
}

std::optional<mode_t> PrivateAccess::closedMode(const struct stat& status) {
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) == 0) return std::nullopt;
    // Drops the file type bits too: a folder's 0755 gives 0700, 02750 gives 02700.
    return status.st_mode & (S_ISUID | S_ISGID | S_ISVTX | S_IRWXU);
}

}  // namespace platform
