// Feeds arbitrary text to the reader of mean-colour recordings, as a CSV file from outside would.
// Whatever it accepts must hold frames in time order with means within 0 ... 255; whatever it
// refuses must be a PlatformError.

#include "platform/camera/MeanColourRecording.hpp"
#include "platform/files/PlatformError.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto recording = platform::MeanColourRecording::parse(text, "fuzz.csv");
        if (recording.frames().empty()) std::abort();
        uint32_t previous = 0;
        for (const auto& frame : recording.frames()) {
            if (frame.captureTimeMs < previous) std::abort();
            previous = frame.captureTimeMs;
            for (double mean : {frame.colour.red, frame.colour.green, frame.colour.blue}) {
                if (!(mean >= 0 && mean <= 255)) std::abort();
            }
        }
    } catch (const platform::PlatformError&) {
    }
    return 0;
}
