#pragma once

#include "platform/camera/MeanColour.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A recording of per-frame mean colours with their capture times: a CSV text (UTF-8, with or without
// a byte order mark) with the header "time,R,G,B", then one line per frame, the capture time in ms from the start of
// the recording and the three channel means (reals, 0 to 255). Times never go backwards.
class MeanColourRecording {
public:
    struct Frame {
        uint32_t captureTimeMs = 0;
        MeanColour colour;
    };

    // Larger files are refused: ten minutes at 240 frames a second, written with long decimals,
    // stay far below.
    static constexpr uint64_t MAXIMUM_BYTES = 16ull * 1024 * 1024;

    // Refuses (PlatformError, naming the source and the line) a file that cannot be read, anything
    // but a regular file (a folder, a FIFO, a device: at once, never waiting on it), a file past
    // MAXIMUM_BYTES, a wrong header, a line without four numbers, a mean outside 0 ... 255, a time
    // outside 0 ... 4294967295 ms or going backwards, and a recording without frames.
    static MeanColourRecording load(const std::filesystem::path& path);
    static MeanColourRecording parse(std::string_view text, const std::string& sourceName);

    const std::vector<Frame>& frames() const { return _frames; }
    uint32_t durationMs() const { return _frames.back().captureTimeMs - _frames.front().captureTimeMs; }

private:
    explicit MeanColourRecording(std::vector<Frame> frames);

    std::vector<Frame> _frames;
};

}  // namespace platform
