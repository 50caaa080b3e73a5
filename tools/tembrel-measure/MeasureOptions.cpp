/*
 * Turns the command line into a MeasureOptions, throwing MeasureOptionsError at the first problem.
 * parse() works in two stages: a loop looks each option up in a table whose setters check the
 * value and store it, while sets record which options belong to one kind of source. Only when all
 * arguments are read are these sets compared with the chosen source, so options may come in any
 * order. The helpers above parse() share the range checks and the wording of their errors.
 */
#include "MeasureOptions.hpp"

#include "healthsensors/veltrin/engine/VeltrinConfiguration.hpp"
#include "platform/xml/TextUtils.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {

// Used for limits in error texts: a stream prints 300 as "300", where std::to_string would give
// "300.000000".
std::string shortest(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Both limits are allowed values: with 1 to 300, both 1 and 300 pass while 0.5 and 301 throw. The
// error quotes the text as it was given.
double numberIn(const std::string& option, const std::string& text, double low, double high) {
    const auto value = platform::readNumber(text);
    if (!value || *value < low || *value > high) {
        throw MeasureOptionsError(option + " takes a number from " + shortest(low) + " to " + shortest(high) +
                                  ", not \"" + text + "\"");
    }
    return *value;
}

uint32_t wholeNumberIn(const std::string& option, const std::string& text, uint32_t low, uint32_t high = UINT32_MAX) {
    const auto value = platform::readNumber(text);
    // A fraction is refused, not rounded: 30.5 differs from its floor, 30. The range has to be
    // checked before the cast below, since converting a double that does not fit uint32_t is
    // undefined.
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
        // Stopping at a bad channel is enough to have the text refused below: "200,x,30" leaves
        // one channel, not three.
        if (!value || *value < 0 || *value > 255) break;
        channels.push_back(*value);
    }
    // The commas are counted too because getline yields no empty part after a final comma:
    // "200,40,30," gives three good channels but has three commas.
    if (channels.size() != 3 || std::count(text.begin(), text.end(), ',') != 2) {
        throw MeasureOptionsError("--colour takes three channel means from 0 to 255 as R,G,B, not \"" + text + "\"");
    }
    return {channels[0], channels[1], channels[2]};
}

}  // namespace

MeasureOptions MeasureOptions::parse(const std::vector<std::string>& arguments) {
    MeasureOptions options;
    bool syntheticGiven = false;
    // given holds each option that came with a value; the other three hold the options seen that
    // suit only a recording, only the synthetic source, or only a measure that is filmed and not
    // replayed.
    std::set<std::string> given, recordingOnly, syntheticOnly, measureOnly;
    auto& settings = options.synthetic;
    // Options that take a value, each with the set of the source it belongs to, if only one. A setter
    // is given the option's name, for its errors, and the value.
    using Setter = std::function<void(const std::string& name, const std::string& value)>;
    // only is null for --csv and --play, which name a source themselves and are looked up in given
    // instead.
    struct Valued {
        std::set<std::string>* only;
        Setter set;
    };
    // The setters capture by reference and write straight into options and settings, so the table
    // is of use only within this call.
    const std::map<std::string, Valued> valued = {
        {"--csv", {nullptr, [&](auto&, auto& v) { options.csvPath = v; }}},
        {"--start-ms", {&recordingOnly, [&](auto& o, auto& v) { options.startMs = wholeNumberIn(o, v, 0); }}},
        {"--play", {nullptr, [&](auto&, auto& v) { options.playPath = v; }}},
        {"--record", {&measureOnly, [&](auto&, auto& v) { options.recordPath = v; }}},
        {"--duration",
         {&measureOnly,
          [&](auto& o, auto& v) {
              options.durationS = wholeNumberIn(o, v, 0, 3600);
              // The range above lets 0 through to mean no limit, so the values between 0 and the
              // minimum run have to be refused separately.
              if (options.durationS != 0 && options.durationS < VeltrinConfiguration::MIN_MEASURE_RUN_DURATION) {
                  throw MeasureOptionsError(o + " takes 0 (no limit) or at least " +
                                            std::to_string(VeltrinConfiguration::MIN_MEASURE_RUN_DURATION) +
                                            " seconds, not \"" + v + "\"");
              }
          }}},
        {"--timeout",
         {&measureOnly,
          [&](auto& o, auto& v) {
              options.timeoutS = wholeNumberIn(o, v, VeltrinConfiguration::MIN_FINGER_DETECTION_TIMEOUT, 3600);
          }}},
        {"--smart",
         {&measureOnly,
          [&](auto& o, auto& v) {
              if (v != "on" && v != "off") throw MeasureOptionsError(o + " takes on or off, not \"" + v + "\"");
              options.smart = v == "on";
          }}},
        {"--rate", {&syntheticOnly, [&](auto& o, auto& v) { settings.pulseRateBpm = numberIn(o, v, 1, 300); }}},
        {"--colour", {&syntheticOnly, [&](auto&, auto& v) { settings.fingerColour = colourOf(v); }}},
        {"--amplitude", {&syntheticOnly, [&](auto& o, auto& v) { settings.pulseAmplitude = numberIn(o, v, 0, 127); }}},
        {"--fps", {&syntheticOnly, [&](auto& o, auto& v) { settings.framesPerSecond = numberIn(o, v, 1, 240); }}},
        {"--noise", {&syntheticOnly, [&](auto& o, auto& v) { settings.noise = numberIn(o, v, 0, 50); }}},
        {"--jitter", {&syntheticOnly, [&](auto& o, auto& v) { settings.jitterMs = numberIn(o, v, 0, 1000); }}},
        {"--seed", {&syntheticOnly, [&](auto& o, auto& v) { settings.seed = wholeNumberIn(o, v, 0); }}},
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        // Only the first equals sign splits, so "--csv=a=b.csv" gives the value "a=b.csv". Without
        // two leading dashes the argument stays whole: "-h=1" is looked up as it is and refused as
        // unknown.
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
            // The next argument is taken as the value even if it begins with dashes, and moving i
            // on keeps the loop from reading it as an option.
            value = arguments[++i];
        }
        // A repeated option is no error: the sets keep its name once and the setter overwrites, so
        // the last value counts.
        given.insert(name);
        if (handler->second.only) handler->second.only->insert(name);
        handler->second.set(name, *value);
    }
    // Leaves before the source checks, so that --help works alone. Errors found in the loop have
    // already been thrown by then, even with --help present.
    if (options.help) return options;
    const bool csvGiven = given.count("--csv") > 0, playGiven = given.count("--play") > 0;
    // Counting the three catches both cases: no source gives 0, two give 2. --synthetic takes no
    // value and never enters given, hence its own flag.
    if (int(csvGiven) + int(syntheticGiven) + int(playGiven) != 1)
        throw MeasureOptionsError("give one of --csv FILE, --synthetic and --play FILE");
    if (playGiven) {
        // The sets are sorted, so the error names the first option by alphabet, not by position:
        // "--timeout 20 --duration 30" with --play reports --duration.
        for (const auto* refused : {&measureOnly, &recordingOnly, &syntheticOnly})
            if (!refused->empty()) throw MeasureOptionsError(*refused->begin() + " does not apply to --play");
        options.source = Source::MeasureRecord;
        return options;
    }
    options.source = csvGiven ? Source::Recording : Source::Synthetic;
    // measureOnly is not looked at here, as its options suit a recording and the synthetic source
    // alike.
    const auto& foreign = csvGiven ? syntheticOnly : recordingOnly;
    if (!foreign.empty()) {
        throw MeasureOptionsError(*foreign.begin() + " does not apply to " + (csvGiven ? "--csv" : "--synthetic"));
    }
    return options;
}

// The defaults in this text are typed by hand: 30 and 10 seconds and smart on repeat the initial
// values of durationS, timeoutS and smart, and have to be changed together with them.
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
