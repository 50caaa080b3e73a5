#pragma once

#include "platform/services/Analytics.hpp"

namespace platform {

// The analytics client of a machine without the analytics service: sessions and events go to the
// diagnostic trace, the API key never does.
class TraceAnalytics final : public Analytics {
public:
    void startSession(const std::string& apiKey) override;
    void endSession() override;
    void logEvent(const std::string& eventName) override;
};

}  // namespace platform
