#include "platform/services/RecordingNativeAlert.hpp"

#include "platform/runtime/Runtime.hpp"

#include <algorithm>

namespace platform {

void RecordingNativeAlert::show(int id, const std::string& title, const std::string& message,
                                const std::string& cancelLabel, const std::vector<std::string>& otherLabels) {
    Alert alert{id, title, message, cancelLabel, otherLabels};
    _shown.push_back(alert);
    _open.push_back(std::move(alert));
}

void RecordingNativeAlert::dismiss(int id) {
    const auto found = std::find_if(_open.begin(), _open.end(), [id](const Alert& alert) { return alert.id == id; });
    if (found == _open.end()) return;
    _open.erase(found);
    Runtime::current().post([this, alive = _lifetime.watch(), id] {
        if (alive.alive()) notifyClosed(id, "0");
    });
}

void RecordingNativeAlert::close(int id, const std::string& answer) {
    const auto found = std::find_if(_open.begin(), _open.end(), [id](const Alert& alert) { return alert.id == id; });
    if (found == _open.end()) throw PlatformError("no alert " + std::to_string(id) + " is open");
    _open.erase(found);
    notifyClosed(id, answer);
}

void RecordingNativeAlert::closeTop(const std::string& answer) {
    if (_open.empty()) throw PlatformError("no alert is open");
    const int id = _open.back().id;
    _open.pop_back();
    notifyClosed(id, answer);
}

}  // namespace platform
