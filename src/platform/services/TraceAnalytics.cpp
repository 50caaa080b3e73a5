#include "platform/services/TraceAnalytics.hpp"

#include "platform/trace/Trace.hpp"

namespace platform {

void TraceAnalytics::startSession(const std::string& apiKey) {
    Trace::line(apiKey.empty() ? "analytics: session started without an API key" : "analytics: session started");
}

void TraceAnalytics::endSession() { Trace::line("analytics: session ended"); }

void TraceAnalytics::logEvent(const std::string& eventName) { Trace::line("analytics: event " + eventName); }

}  // namespace platform
