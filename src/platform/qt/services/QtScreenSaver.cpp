/*
 * Keeps the last wish in _wished and lets pursue bring the service in line with it, one request at
 * a time. keepAwake, the destructor and inhibitionAnswered all end in pursue, so a wish that
 * changes while an answer is awaited is caught up when it comes. For example, keepAwake(true) and
 * then keepAwake(false) before the reply sends nothing more until the cookie arrives, and then
 * releases it.
 */
#include "platform/qt/services/QtScreenSaver.hpp"

#include "platform/trace/Trace.hpp"
#include "platform/xml/TextUtils.hpp"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <utility>

namespace platform {

namespace {

QDBusMessage callOf(const char* method) {
    return QDBusMessage::createMethodCall(QtScreenSaver::SERVICE, QtScreenSaver::PATH, QtScreenSaver::INTERFACE,
                                          method);
}

}  // namespace

QtScreenSaver::QtScreenSaver(const QDBusConnection& bus, std::function<void(bool)> onActiveChanged)
    : _bus(bus), _onActiveChanged(std::move(onActiveChanged)) {
    if (_bus.isConnected())
        _bus.connect(SERVICE, PATH, INTERFACE, "ActiveChanged", this, SLOT(activeChanged(bool)));
}

QtScreenSaver::~QtScreenSaver() {
    _wished = false;
    pursue();
}

void QtScreenSaver::keepAwake(bool keepAwake) {
    _wished = keepAwake;
    // A new call lifts the earlier refusal, so even repeating true asks the service again.
    _refused = false;
    pursue();
}

void QtScreenSaver::pursue() {
    if (!_wished && _cookie) {
        // No answer is awaited: the service forgets the inhibition all the same when this bus ends.
        _bus.send(callOf("UnInhibit") << *std::exchange(_cookie, std::nullopt));
        Trace::line("screen saver: the screen is released");
        return;
    }
    if (!_wished || _cookie || _asking || _refused) return;
    if (!_bus.isConnected()) {
        _refused = true;
        Trace::line("screen saver: no session bus, the screen is not kept awake");
        return;
    }
    _asking = true;
    const QString application = QCoreApplication::applicationName();
    // As a child of this object the watcher dies with it, so no answer reaches a destroyed object.
    auto* watcher = new QDBusPendingCallWatcher(
        _bus.asyncCall(callOf("Inhibit") << application << QStringLiteral("keeps the screen on while it runs")),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* answered) {
        answered->deleteLater();
        const QDBusPendingReply<uint32_t> reply = *answered;
        if (reply.isError())
            inhibitionAnswered(std::nullopt, reply.error().name() + ": " + reply.error().message());
        else
            inhibitionAnswered(reply.value(), {});
    });
}

void QtScreenSaver::inhibitionAnswered(std::optional<uint32_t> cookie, const QString& failure) {
    _asking = false;
    _cookie = cookie;
    if (cookie) {
        Trace::line("screen saver: the screen is kept awake");
    } else {
        // Without this mark the pursue below would ask again after each refusal, without end.
        _refused = true;
        Trace::line("screen saver: the screen is not kept awake: " + escaped(failure.toStdString()));
    }
    // The wish may have changed while the service answered.
    pursue();
}

void QtScreenSaver::activeChanged(bool active) {
    if (_onActiveChanged) _onActiveChanged(active);
}

}  // namespace platform
