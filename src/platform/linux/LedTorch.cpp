/*
 * Finds a writable torch LED by folder name and switches it by writing a number to its brightness
 * file. A found LED keeps only its path, so each switch opens the files afresh.
 */
#include "platform/linux/LedTorch.hpp"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {

std::optional<LedTorch> LedTorch::find(const std::filesystem::path& ledRoot) {
    std::error_code error;
    std::vector<std::filesystem::path> candidates;
    // With the error code passed in, a missing or unreadable root gives an empty loop, hence no
    // torch, instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(ledRoot, error)) {
        const std::string name = entry.path().filename().string();
        if (name.find("torch") == std::string::npos && name.find("flash") == std::string::npos) continue;
        const auto brightness = entry.path() / "brightness";
        if (::access(brightness.c_str(), W_OK) == 0) candidates.push_back(entry.path());
    }
    if (candidates.empty()) return std::nullopt;
    // Directory order is arbitrary; the same machine must always light the same LED.
    std::sort(candidates.begin(), candidates.end());
    return LedTorch(candidates.front());
}

bool LedTorch::setLit(bool lit) const {
    int level = 0;
    if (lit) {
        std::ifstream maximum(_path / "max_brightness");
        if (!(maximum >> level) || level <= 0) level = 1;
    }
    std::ofstream brightness(_path / "brightness");
    brightness << level << '\n';
    // The write must reach the file before the stream state is read, or a refused level would
    // still answer true.
    brightness.flush();
    return static_cast<bool>(brightness);
}

}  // namespace platform
