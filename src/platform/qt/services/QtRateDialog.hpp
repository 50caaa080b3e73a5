#pragma once

#include "platform/events/LifetimeToken.hpp"
#include "platform/services/RateDialog.hpp"

namespace platform {

// The rate dialog as a message box with the rate, decline and later buttons; rating opens the
// application's store page in the browser, or tells that none could. Without the widgets application
// it counts as dismissed.
class QtRateDialog final : public RateDialog {
public:
    void show(const Texts& texts) override;

private:
    LifetimeToken _lifetime;
};

}  // namespace platform
