#pragma once

#include "platform/services/NativeAlert.hpp"

#include <memory>

class QImage;

namespace platform {

// Alerts as the toolkit's message boxes, shown without blocking the loop, one over the other. They
// need the widgets flavour of the Qt application object; without it an alert is written to the trace
// and closed at once with the cancel answer.
class QtNativeAlert final : public NativeAlert {
public:
    QtNativeAlert();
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
