#pragma once

#include "platform/camera/SyntheticCamera.hpp"

#include <cstdint>
#include <filesystem>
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
    enum class Source { Recording, Synthetic };

    Source source = Source::Synthetic;
    std::filesystem::path csvPath;
    // Where in the recording the capture begins.
    uint32_t startMs = 0;
    platform::SyntheticCamera::Settings synthetic;

    uint32_t durationS = 30;
    uint32_t timeoutS = 10;
    bool smart = true;
    bool json = false;
    bool help = false;

    // Options come as "--name value" or "--name=value". Exactly one of --csv and --synthetic is
    // needed (unless --help); options of the other source are refused.
    static MeasureOptions parse(const std::vector<std::string>& arguments);
    static std::string usage();
};
