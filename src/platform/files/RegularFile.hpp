#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Whole regular files, read and replaced without being turned against their user by what else can
// sit at a path: a FIFO, a device, a folder, a link planted in a shared folder. Each failure is a
// PlatformError whose text is the reason alone ("is a FIFO, not a regular file"), for the caller to
// name the file in its own words.
class RegularFile {
public:
    RegularFile() = delete;

    // The file's bytes. Refuses what cannot be opened, anything but a regular file once opened (a
    // FIFO without a writer is refused at once rather than waited on), and a file of more than
    // maximumBytes, whatever size it announces.
    static std::string read(const std::filesystem::path& path, uint64_t maximumBytes);

    // Puts the bytes at the path in one step: they are written to a new file of an unpredictable
    // name beside it, created exclusively and never through a link, readable by its owner only,
    // flushed to disk, then renamed over the path. That name is short whatever the path's own, so
    // that any name the folder accepts can be replaced. A regular file replaced keeps its
    // permissions; a link at the path is replaced itself, its target untouched; anything else at the
    // path (a folder, a FIFO, a device, a socket) is refused and left as it is. On failure nothing is
    // left behind and what was at the path keeps its content.
    static void replace(const std::filesystem::path& path, std::string_view bytes);

    // For tests: the names of the temporary files that replace tries, in the file's folder, are drawn
    // from this function while one is set, so that something can be planted at the very name a save
    // will try. An empty function gives back the unpredictable names. Not for use while files are
    // being replaced on other threads.
    static void drawTemporaryNamesWith(std::function<std::string()> draw);
};

}  // namespace platform
