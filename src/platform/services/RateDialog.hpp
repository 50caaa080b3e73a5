#pragma once

#include "platform/events/EventDispatcher.hpp"
#include "platform/services/CurrentService.hpp"

#include <string>

namespace platform {

// The "rate this application" dialog. Taking the user to the application's page in the store, when
// they choose to rate, is the dialog's own business; the other outcomes, and a store page that could
// not be opened, are sent on the dialog as plain events, on the loop.
class RateDialog : public EventDispatcher, public CurrentService<RateDialog> {
public:
    static constexpr const char* SERVICE_NAME = "the rate dialog";
    static inline const std::string LATER = "rateDialogLater";
    static inline const std::string DECLINE = "rateDialogDecline";
    static inline const std::string DISMISSED = "rateDialogDismissed";
    // The user chose to rate, and no browser could open the store page.
    static inline const std::string STORE_NOT_OPENED = "rateDialogStoreNotOpened";

    struct Texts {
        std::string title;
        std::string message;
        std::string rateLabel;
        std::string declineLabel;
        std::string laterLabel;
    };

    // The identifier of the application in the store, which names its page there.
    void setStoreId(std::string storeId) { _storeId = std::move(storeId); }
    const std::string& storeId() const { return _storeId; }
    // The application's page in the store, named by the percent-encoded identifier.
    std::string storePageUrl() const;

    virtual void show(const Texts& texts) = 0;

private:
    std::string _storeId;
};

}  // namespace platform
