#pragma once

#include "platform/services/UrlOpener.hpp"

namespace platform {

// Opens web addresses with the desktop's browser.
class QtUrlOpener final : public UrlOpener {
protected:
    bool openWebAddress(const std::string& url) override;
};

}  // namespace platform
