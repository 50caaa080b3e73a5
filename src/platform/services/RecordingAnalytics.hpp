#pragma once

#include "platform/services/Analytics.hpp"

#include <string>
#include <vector>

namespace platform {

// An analytics client for tests: every call as a line, "start <key>", "end" or "event <name>".
class RecordingAnalytics final : public Analytics {
public:
    void startSession(const std::string& apiKey) override { _calls.push_back("start " + apiKey); }
    void endSession() override { _calls.push_back("end"); }
    void logEvent(const std::string& eventName) override { _calls.push_back("event " + eventName); }

    const std::vector<std::string>& calls() const { return _calls; }
    void clear() { _calls.clear(); }

private:
    std::vector<std::string> _calls;
};

}  // namespace platform
