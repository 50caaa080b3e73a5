#pragma once

#include "platform/events/LifetimeToken.hpp"
#include "platform/services/RateDialog.hpp"

class QWindow;

namespace platform {

// The rate dialog as a message box with the rate, decline and later buttons; rating opens the
// application's store page in the browser, or tells that none could. Without the widgets application
// it counts as dismissed. The box opens centred over the application's window, modal to it.
class QtRateDialog final : public RateDialog {
public:
    // The window must outlive this; without one the box opens where the desktop puts it.
    explicit QtRateDialog(QWindow* applicationWindow = nullptr) : _applicationWindow(applicationWindow) {}

    void show(const Texts& texts) override;

private:
    QWindow* _applicationWindow;
    LifetimeToken _lifetime;
};

}  // namespace platform
