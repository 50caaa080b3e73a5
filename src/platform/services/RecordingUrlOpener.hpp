#pragma once

#include "platform/services/UrlOpener.hpp"

#include <vector>

namespace platform {

// A browser for tests: the addresses opened, in order.
class RecordingUrlOpener final : public UrlOpener {
public:
    const std::vector<std::string>& opened() const { return _opened; }

protected:
    void openWebAddress(const std::string& url) override { _opened.push_back(url); }

private:
    std::vector<std::string> _opened;
};

}  // namespace platform
