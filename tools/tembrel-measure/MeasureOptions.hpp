#pragma once

#include "platform/camera/SyntheticCamera.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A command line that cannot be run; its text says what is wrong.
class MeasureOptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command line of tembrel-measure.
struct MeasureOptions {
    // A recording of mean colours, a synthetic fingertip, or a measure record replayed (--play).
    enum class Source { Recording, Synthetic, MeasureRecord };

    Source source = Source::Synthetic;
    std::filesystem::path csvPath;
    // Where in the recording the capture begins.
    uint32_t startMs = 0;
    platform::SyntheticCamera::Settings synthetic;
    // --record: the measure runs in the record mode and its record is saved there.
    std::optional<std::filesystem::path> recordPath;
    // --play: the measure record to replay in the play mode.
    std::filesystem::path playPath;

    uint32_t durationS = 30;
    uint32_t timeoutS = 10;
    bool smart = true;
    bool json = false;
    bool help = false;

    // Options come as "--name value" or "--name=value". Exactly one of --csv, --synthetic and --play
    // is needed (unless --help); options of another source are refused, and so are the options of a
    // measure (--duration, --timeout, --smart, --record) with --play, which replays one as it was.
    static MeasureOptions parse(const std::vector<std::string>& arguments);
    static std::string usage();
};
