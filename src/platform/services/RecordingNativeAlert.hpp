#pragma once

#include "platform/events/LifetimeToken.hpp"
#include "platform/services/NativeAlert.hpp"

#include <string>
#include <vector>

namespace platform {

// A native alert dialog for tests and headless tools: it records every alert shown and keeps it open
// until close() plays the user's answer (at once) or the application dismisses it.
class RecordingNativeAlert final : public NativeAlert {
public:
    struct Alert {
        int id;
        std::string title;
        std::string message;
        std::string cancelLabel;
        std::vector<std::string> otherLabels;
    };

    void show(int id, const std::string& title, const std::string& message, const std::string& cancelLabel,
              const std::vector<std::string>& otherLabels = {}) override;
    void dismiss(int id) override;

    // Every alert shown, in order, and those still open.
    const std::vector<Alert>& shown() const { return _shown; }
    const std::vector<Alert>& open() const { return _open; }
    // The user closes the oldest open alert of this id; PlatformError when none is open.
    void close(int id, const std::string& answer = "0");
    // Closes the newest open alert.
    void closeTop(const std::string& answer = "0");

private:
    std::vector<Alert> _shown;
    std::vector<Alert> _open;
    LifetimeToken _lifetime;
};

}  // namespace platform
