#pragma once

#include "platform/services/CurrentService.hpp"

#include <string>

namespace platform {

// The usage-analytics client: sessions opened with the service's API key, and named events without
// parameters. The key identifies the account: no backend writes it anywhere but to the service.
class Analytics : public CurrentService<Analytics> {
public:
    static constexpr const char* SERVICE_NAME = "the analytics client";

    virtual ~Analytics() = default;
    virtual void startSession(const std::string& apiKey) = 0;
    virtual void endSession() = 0;
    virtual void logEvent(const std::string& eventName) = 0;
};

}  // namespace platform
