#pragma once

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
    bool openAddress(const std::string& address) override {
        if (missing) return false;
        _opened.push_back(address);
        return true;
    }

private:
    std::vector<std::string> _opened;
};

}  // namespace platform
