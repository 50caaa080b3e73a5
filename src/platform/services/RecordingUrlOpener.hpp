#pragma once

#include "platform/runtime/Runtime.hpp"
#include "platform/services/UrlOpener.hpp"

#include <vector>

namespace platform {

// A browser and mail program for tests: the addresses opened, in order; with `missing` set, a machine
// without them, which opens none.
class RecordingUrlOpener final : public UrlOpener {
public:
    const std::vector<std::string>& opened() const { return _opened; }
    bool missing = false;

protected:
    void openAddress(const std::string& address, Outcome outcome) override {
        if (!missing) _opened.push_back(address);
        Runtime::current().post([outcome = std::move(outcome), opened = !missing] { outcome(opened); });
    }

private:
    std::vector<std::string> _opened;
};

}  // namespace platform
