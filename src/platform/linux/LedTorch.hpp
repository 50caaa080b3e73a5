#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// A torch among the machine's LED class devices: the first folder under the LED root (normally
// /sys/class/leds) whose name holds "torch" or "flash" and whose brightness can be written.
class LedTorch {
public:
    static std::optional<LedTorch> find(const std::filesystem::path& ledRoot);

    // Full brightness (its max_brightness, 1 when unreadable) or off; false when the write failed.
    bool setLit(bool lit) const;
    const std::filesystem::path& path() const { return _path; }

private:
    explicit LedTorch(std::filesystem::path path) : _path(std::move(path)) {}
    std::filesystem::path _path;
};

}  // namespace platform
