#pragma once

#include "platform/services/RateDialog.hpp"

#include <vector>

namespace platform {

// A rate dialog for tests and headless tools: it records what is shown; answer() plays the user's
// choice (LATER, DECLINE or DISMISSED), rate() the choice to rate.
class RecordingRateDialog final : public RateDialog {
public:
    void show(const Texts& texts) override { _shown.push_back(texts); }

    const std::vector<Texts>& shown() const { return _shown; }
    void answer(const std::string& outcome) { dispatchEvent(Event(outcome)); }
    // The choice to rate: the store page is opened, or, as without a browser, told as not opened.
    void rate(bool storePageOpens = true) {
        if (storePageOpens) {
            _ratedStoreIds.push_back(storeId());
            return;
        }
        dispatchEvent(Event(STORE_NOT_OPENED));
    }
    // The store pages the user was taken to, by store identifier.
    const std::vector<std::string>& ratedStoreIds() const { return _ratedStoreIds; }

private:
    std::vector<Texts> _shown;
    std::vector<std::string> _ratedStoreIds;
};

}  // namespace platform
