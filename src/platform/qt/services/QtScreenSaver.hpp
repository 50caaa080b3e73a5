#pragma once

#include <QDBusConnection>
#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

// The desktop session's screen saver, the freedesktop service on the session's D-Bus: it keeps the
// screen awake for the application while asked to (an inhibition the service lifts by itself should
// the application end without a word), and tells when the screen saver comes on or goes off, which
// is when the session is locked and unlocked. Where the bus or the service is missing, each wish to
// keep the screen awake is written to the trace and nothing else happens. Replies and notices come on
// the Qt loop.
class QtScreenSaver final : public QObject {
    Q_OBJECT

public:
    static constexpr const char* SERVICE = "org.freedesktop.ScreenSaver";
    static constexpr const char* PATH = "/org/freedesktop/ScreenSaver";
    static constexpr const char* INTERFACE = "org.freedesktop.ScreenSaver";

    // onActiveChanged hears true when the screen saver comes on, false when it goes off.
    QtScreenSaver(const QDBusConnection& bus, std::function<void(bool active)> onActiveChanged);
    // Releases the screen. An inhibition still being granted lasts until the application ends.
    ~QtScreenSaver() override;
    QtScreenSaver(const QtScreenSaver&) = delete;
    QtScreenSaver& operator=(const QtScreenSaver&) = delete;

    void keepAwake(bool keepAwake);

private Q_SLOTS:
    void activeChanged(bool active);

private:
    // Asks for what is wished where nothing is on the way: an inhibition, or its release.
    void pursue();
    void inhibitionAnswered(std::optional<uint32_t> cookie, const QString& failure);

    QDBusConnection _bus;
    std::function<void(bool)> _onActiveChanged;
    bool _wished = false;
    // The service's answer to an Inhibit is awaited.
    bool _asking = false;
    // The service refused while this wish lasts: no second asking until the next one.
    bool _refused = false;
    std::optional<uint32_t> _cookie;
};

}  // namespace platform
