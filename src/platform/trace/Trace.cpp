/*
 * Writes each text to the sink when one is set, else as one line to stderr; errors skip the check
 * that can silence ordinary lines.
 */
#include "platform/trace/Trace.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {
Trace::Sink& sink() {
    static Trace::Sink instance;
    return instance;
}

void write(const std::string& text) {
    if (sink()) {
        sink()(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}
}  // namespace

bool Trace::enabled() {
    // Read once, at the first call: changing the variable later has no effect.
    static const bool on = [] {
        const char* setting = std::getenv("TEMBREL_TRACE");
        return !(setting && std::strcmp(setting, "0") == 0);
    }();
    // A sink receives ordinary lines even under TEMBREL_TRACE=0.
    return on || sink();
}

void Trace::line(const std::string& text) {
    if (enabled()) write(text);
}

void Trace::error(const std::string& text) { write("error: " + text); }

void Trace::setSink(Sink newSink) { sink() = std::move(newSink); }

}  // namespace platform
