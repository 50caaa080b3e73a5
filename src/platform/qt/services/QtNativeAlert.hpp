#pragma once

#include "platform/services/NativeAlert.hpp"

#include <memory>

class QImage;
class QWindow;

namespace platform {

// Alerts as the toolkit's message boxes, shown without blocking the loop, one over the other, each
// centred over the application's window and modal to it. Enter chooses the cancel button, as Escape
// does: no further button is chosen without the user aiming at it. They need the widgets flavour of
// the Qt application object; without it an alert is written to the trace and closed at once with the
// cancel answer.
class QtNativeAlert final : public NativeAlert {
public:
    // The window must outlive this; without one the alerts open where the desktop puts them.
    explicit QtNativeAlert(QWindow* applicationWindow = nullptr);
    ~QtNativeAlert() override;

    void show(int id, const std::string& title, const std::string& message, const std::string& cancelLabel,
              const std::vector<std::string>& otherLabels = {}) override;
    void dismiss(int id) override;

    // Paints the alerts open now over a picture of the screen, as a person sees them on the phone: the
    // screen dimmed, each alert with its title centred over it in the order they opened, scaled down
    // where one is wider than the picture. Nothing changes when no alert is open.
    void paintOpenAlerts(QImage& picture) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
