#pragma once

#include "platform/services/UrlOpener.hpp"

namespace platform {

// Opens addresses with the programs the desktop chooses for them.
class QtUrlOpener final : public UrlOpener {
protected:
    bool openAddress(const std::string& address) override;
};

}  // namespace platform
