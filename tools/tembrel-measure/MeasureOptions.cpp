#include "MeasureOptions.hpp"

#include "healthsensors/veltrin/engine/VeltrinConfiguration.hpp"
#include "platform/xml/TextUtils.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {

std::string shortest(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

double numberIn(const std::string& option, const std::string& text, double low, double high) {
    const auto value = platform::readNumber(text);
    if (!value || *value < low || *value > high) {
        throw MeasureOptionsError(option + " takes a number from " + shortest(low) + " to " + shortest(high) +
                                  ", not \"" + text + "\"");
    }
    return *value;
}

uint32_t wholeNumberIn(const std::string& option, const std::string& text, uint32_t low, uint32_t high) {
    const auto value = platform::readNumber(text);
    if (!value || *value != std::floor(*value) || *value < low || *value > high) {
        throw MeasureOptionsError(option + " takes a whole number from " + std::to_string(low) + " to " +
                                  std::to_string(high) + ", not \"" + text + "\"");
    }
    return static_cast<uint32_t>(*value);
}

platform::MeanColour colourOf(const std::string& text) {
    std::vector<double> channels;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, ',');) {
        const auto value = platform::readNumber(part);
        if (!value || *value < 0 || *value > 255) break;
        channels.push_back(*value);
    }
    if (channels.size() != 3 || std::count(text.begin(), text.end(), ',') != 2) {
        throw MeasureOptionsError("--colour takes three channel means from 0 to 255 as R,G,B, not \"" + text + "\"");
    }
    return {channels[0], channels[1], channels[2]};
}

}  // namespace

MeasureOptions MeasureOptions::parse(const std::vector<std::string>& arguments) {
    MeasureOptions options;
    bool csvGiven = false, syntheticGiven = false, playGiven = false;
    std::set<std::string> recordingOnly, syntheticOnly, measureOnly;
    using Handler = std::function<void(const std::string&)>;
    auto& settings = options.synthetic;
    // Options that take a value; the sets say which source each one belongs to.
    const std::map<std::string, Handler> valued = {
        {"--csv",
         [&](const std::string& v) {
             options.csvPath = v;
             csvGiven = true;
         }},
        {"--start-ms",
         [&](const std::string& v) {
             options.startMs = wholeNumberIn("--start-ms", v, 0, 4294967295u);
             recordingOnly.insert("--start-ms");
         }},
        {"--play",
         [&](const std::string& v) {
             options.playPath = v;
             playGiven = true;
         }},
        {"--record",
         [&](const std::string& v) {
             options.recordPath = v;
             measureOnly.insert("--record");
         }},
        {"--duration",
         [&](const std::string& v) {
             measureOnly.insert("--duration");
             options.durationS = wholeNumberIn("--duration", v, 0, 3600);
             if (options.durationS != 0 && options.durationS < VeltrinConfiguration::MIN_MEASURE_RUN_DURATION) {
                 throw MeasureOptionsError("--duration takes 0 (no limit) or at least " +
                                           std::to_string(VeltrinConfiguration::MIN_MEASURE_RUN_DURATION) +
                                           " seconds, not \"" + v + "\"");
             }
         }},
        {"--timeout", [&](const std::string& v) {
             measureOnly.insert("--timeout");
             options.timeoutS = wholeNumberIn("--timeout", v, VeltrinConfiguration::MIN_FINGER_DETECTION_TIMEOUT, 3600);
         }},
        {"--smart", [&](const std::string& v) {
             measureOnly.insert("--smart");
             if (v != "on" && v != "off") throw MeasureOptionsError("--smart takes on or off, not \"" + v + "\"");
             options.smart = v == "on";
         }},
        {"--rate",
         [&](const std::string& v) {
             settings.pulseRateBpm = numberIn("--rate", v, 1, 300);
             syntheticOnly.insert("--rate");
         }},
        {"--colour",
         [&](const std::string& v) {
             settings.fingerColour = colourOf(v);
             syntheticOnly.insert("--colour");
         }},
        {"--amplitude",
         [&](const std::string& v) {
             settings.pulseAmplitude = numberIn("--amplitude", v, 0, 127);
             syntheticOnly.insert("--amplitude");
         }},
        {"--fps",
         [&](const std::string& v) {
             settings.framesPerSecond = numberIn("--fps", v, 1, 240);
             syntheticOnly.insert("--fps");
         }},
        {"--noise",
         [&](const std::string& v) {
             settings.noise = numberIn("--noise", v, 0, 50);
             syntheticOnly.insert("--noise");
         }},
        {"--jitter",
         [&](const std::string& v) {
             settings.jitterMs = numberIn("--jitter", v, 0, 1000);
             syntheticOnly.insert("--jitter");
         }},
        {"--seed",
         [&](const std::string& v) {
             settings.seed = wholeNumberIn("--seed", v, 0, 4294967295u);
             syntheticOnly.insert("--seed");
         }},
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        if (const size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name == "--synthetic" || name == "--json" || name == "--help" || name == "-h") {
            if (value) throw MeasureOptionsError(name + " takes no value");
            if (name == "--synthetic") syntheticGiven = true;
            if (name == "--json") options.json = true;
            if (name == "--help" || name == "-h") options.help = true;
            continue;
        }
        const auto handler = valued.find(name);
        if (handler == valued.end()) throw MeasureOptionsError("unknown option \"" + arguments[i] + "\"");
        if (!value) {
            if (i + 1 >= arguments.size()) throw MeasureOptionsError(name + " needs a value");
            value = arguments[++i];
        }
        handler->second(*value);
    }
    if (options.help) return options;
    if (int(csvGiven) + int(syntheticGiven) + int(playGiven) != 1)
        throw MeasureOptionsError("give one of --csv FILE, --synthetic and --play FILE");
    if (playGiven) {
        for (const auto* refused : {&measureOnly, &recordingOnly, &syntheticOnly})
            if (!refused->empty()) throw MeasureOptionsError(*refused->begin() + " does not apply to --play");
        options.source = Source::MeasureRecord;
        return options;
    }
    options.source = csvGiven ? Source::Recording : Source::Synthetic;
    const auto& foreign = csvGiven ? syntheticOnly : recordingOnly;
    if (!foreign.empty()) {
        throw MeasureOptionsError(*foreign.begin() + " does not apply to " + (csvGiven ? "--csv" : "--synthetic"));
    }
    return options;
}

std::string MeasureOptions::usage() {
    return "usage: tembrel-measure (--csv FILE [--start-ms MS] | --synthetic [--rate BPM] [--colour R,G,B]\n"
           "                       [--amplitude A] [--fps F] [--noise SD] [--jitter MS] [--seed N])\n"
           "                       [--duration S] [--timeout S] [--smart on|off] [--record FILE] [--json]\n"
           "       tembrel-measure --play FILE [--json]\n"
           "Runs one heart-rate measure without a screen, on a virtual clock, and prints each live heart rate\n"
           "and the outcome.\n"
           "  --csv FILE      play a recording of per-frame mean colours (header time,R,G,B)\n"
           "  --start-ms MS   begin that far into the recording (default 0)\n"
           "  --synthetic     film a synthetic fingertip: --rate in bpm (75), --colour (200,40,30),\n"
           "                  --amplitude in grey levels (2), --fps (the rate the engine asks for),\n"
           "                  --noise (0), --jitter in ms (0), --seed (1)\n"
           "  --duration S    run duration in seconds, 15 or more, 0 for no limit (30)\n"
           "  --timeout S     finger detection time-out in seconds, 10 or more (10)\n"
           "  --smart on|off  end early once the mean is reliable (on)\n"
           "  --record FILE   measure in the record mode and save the measure's record to FILE when it\n"
           "                  ends with a result\n"
           "  --play FILE     replay a saved measure record and check that it still gives its result\n"
           "  --json          print everything as one JSON object\n"
           "Exit status: 0 valid result, 1 measure ended without a valid result or a replay that did not\n"
           "give its recorded result, 2 bad arguments or file.\n";
}
