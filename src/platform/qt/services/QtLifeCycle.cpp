#include "platform/qt/services/QtLifeCycle.hpp"

#include "platform/events/LifetimeToken.hpp"
#include "platform/qt/services/QtScreenSaver.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/trace/Trace.hpp"

#include <QApplication>
#include <QDBusConnection>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Widgets are the toolkit's dialogs here (alerts, the rate dialog, file dialogs); the stage's own
// window is a plain window.
bool belongsToAWidget(QObject* watched) {
    if (qobject_cast<QWidget*>(watched)) return true;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    const auto widgets = QApplication::topLevelWidgets();
    return std::any_of(widgets.begin(), widgets.end(),
                       [watched](const QWidget* widget) { return widget->windowHandle() == watched; });
}

class BackKeyFilter final : public QObject {
public:
    explicit BackKeyFilter(std::function<void()> onBackKeyUp) : _onBackKeyUp(std::move(onBackKeyUp)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (isKey) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The key that closes a dialog is the dialog's: it never reaches the stage as the back key.
            if (key->key() == Qt::Key_Back || key->key() == Qt::Key_Escape) {
                if (belongsToAWidget(watched)) {
                    // The dialog closes on the press; its release then lands on the stage's window.
                    _pressedOnTheStage = false;
                    return QObject::eventFilter(watched, event);
                }
                // The whole key belongs to the application: the platform's own back handling never runs.
                if (watched->isWindowType() && !key->isAutoRepeat()) {
                    if (event->type() == QEvent::KeyPress) _pressedOnTheStage = true;
                    else if (std::exchange(_pressedOnTheStage, false)) _onBackKeyUp();
                }
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> _onBackKeyUp;
    // A back key is pressed and released on the stage's window.
    bool _pressedOnTheStage = false;
};

}  // namespace

struct QtLifeCycle::Impl {
    std::unique_ptr<BackKeyFilter> filter;
    std::unique_ptr<QtScreenSaver> screenSaver;
    QMetaObject::Connection stateConnection, visibilityConnection;
    // Each of these alone keeps the application in the background.
    bool suspended = false, windowAway = false, sessionLocked = false;
    bool inBackground = false;
    bool keepAwake = false;
    LifetimeToken lifetime;

    // As a phone's screen stays on only while the application is seen, a desktop's screen saver is
    // held off only while the application is in the foreground.
    void holdScreenSaver() const {
        if (screenSaver) screenSaver->keepAwake(keepAwake && !inBackground);
    }
};

QtLifeCycle::QtLifeCycle(QWindow* stageWindow) : _impl(std::make_unique<Impl>()) {
    // The bus needs the application object, which a headless tool may lack.
    if (QCoreApplication::instance()) {
        const QDBusConnection sessionBus = QDBusConnection::sessionBus();
        listen(stageWindow, &sessionBus);
    } else {
        listen(stageWindow, nullptr);
    }
}

QtLifeCycle::QtLifeCycle(QWindow* stageWindow, const QDBusConnection& bus) : _impl(std::make_unique<Impl>()) {
    listen(stageWindow, &bus);
}

void QtLifeCycle::listen(QWindow* stageWindow, const QDBusConnection* bus) {
    const auto sendLater = [this, alive = _impl->lifetime.watch()](std::string type) {
        Runtime::current().post([this, alive, type] {
            if (alive.alive()) dispatchEvent(Event(type));
        });
    };
    const auto tellPassage = [impl = _impl.get(), sendLater] {
        const bool inBackground = impl->suspended || impl->windowAway || impl->sessionLocked;
        if (inBackground == std::exchange(impl->inBackground, inBackground)) return;
        impl->holdScreenSaver();
        sendLater(inBackground ? DEACTIVATE : ACTIVATE);
    };
    _impl->filter = std::make_unique<BackKeyFilter>([sendLater] { sendLater(BACK_KEY_UP); });
    if (auto* application = qGuiApp) {
        application->installEventFilter(_impl->filter.get());
        _impl->stateConnection = QObject::connect(
            application, &QGuiApplication::applicationStateChanged,
            [impl = _impl.get(), tellPassage](Qt::ApplicationState state) {
                impl->suspended = state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
                tellPassage();
            });
    }
    if (stageWindow)
        _impl->visibilityConnection =
            QObject::connect(stageWindow, &QWindow::visibilityChanged,
                             [impl = _impl.get(), tellPassage](QWindow::Visibility visibility) {
                                 impl->windowAway = visibility == QWindow::Minimized || visibility == QWindow::Hidden;
                                 tellPassage();
                             });
    if (bus)
        _impl->screenSaver = std::make_unique<QtScreenSaver>(*bus, [impl = _impl.get(), tellPassage](bool active) {
            impl->sessionLocked = active;
            tellPassage();
        });
}

QtLifeCycle::~QtLifeCycle() {
    QObject::disconnect(_impl->stateConnection);
    QObject::disconnect(_impl->visibilityConnection);
    if (auto* application = qGuiApp) application->removeEventFilter(_impl->filter.get());
}

void QtLifeCycle::exit() { Runtime::current().quit(0); }

void QtLifeCycle::setKeepAwake(bool keepAwake) {
    Trace::line(keepAwake ? "life cycle: the screen is to stay awake" : "life cycle: the screen may sleep");
    _impl->keepAwake = keepAwake;
    _impl->holdScreenSaver();
}

}  // namespace platform
