// tembrel-measure: one heart-rate measure without a screen. See MeasureOptions::usage().
#include "MeasureOptions.hpp"
#include "MeasureSession.hpp"

#include "platform/trace/Trace.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

// Status 2 means no outcome was produced, from bad arguments or an exception during the run; a
// completed run returns the status its outcome chooses, even when the measure itself failed.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    MeasureOptions options;
    try {
        options = MeasureOptions::parse(arguments);
    } catch (const MeasureOptionsError& error) {
        std::fprintf(stderr, "tembrel-measure: %s\n%s", error.what(), MeasureOptions::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(MeasureOptions::usage().c_str(), stdout);
        return 0;
    }
    // The engine's diagnostic lines would drown the output; TEMBREL_TRACE=1 keeps them.
    const char* trace = std::getenv("TEMBREL_TRACE");
    // Only the exact value "1" keeps the full trace; unset, empty or "true" installs the filter.
    // It must be in place before the run, because the configuration set-up already happens inside
    // it.
    if (!(trace && std::strcmp(trace, "1") == 0)) {
        platform::Trace::setSink([](const std::string& line) {
            // Searching backwards from position 0 can match only at the start, so "error: x"
            // passes and "an error: x" is dropped.
            if (line.rfind("error: ", 0) == 0) std::fprintf(stderr, "%s\n", line.c_str());
        });
    }
    try {
        const MeasureOutcome outcome = MeasureSession::run(options, [&](const MeasureOutcome::LiveHeartRate& rate) {
            // With JSON asked for, live lines stay off stdout so that it carries just the final
            // JSON text.
            if (!options.json) std::printf("%s\n", MeasureOutcome::liveLine(rate).c_str());
        });
        std::printf("%s\n", options.json ? outcome.toJson().c_str() : outcome.outcomeLine().c_str());
        return outcome.exitStatus();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tembrel-measure: %s\n", error.what());
        return 2;
    }
}
