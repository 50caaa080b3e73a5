#include "platform/qt/services/QtLifeCycle.hpp"

#include "platform/events/LifetimeToken.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/trace/Trace.hpp"

#include <QApplication>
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
    QMetaObject::Connection stateConnection;
    LifetimeToken lifetime;
};

QtLifeCycle::QtLifeCycle() : _impl(std::make_unique<Impl>()) {
    const auto sendLater = [this, alive = _impl->lifetime.watch()](std::string type) {
        Runtime::current().post([this, alive, type] {
            if (alive.alive()) dispatchEvent(Event(type));
        });
    };
    _impl->filter = std::make_unique<BackKeyFilter>([sendLater] { sendLater(BACK_KEY_UP); });
    if (auto* application = qGuiApp) {
        application->installEventFilter(_impl->filter.get());
        _impl->stateConnection = QObject::connect(
            application, &QGuiApplication::applicationStateChanged, [sendLater](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) sendLater(ACTIVATE);
                if (state == Qt::ApplicationInactive || state == Qt::ApplicationSuspended) sendLater(DEACTIVATE);
            });
    }
}

QtLifeCycle::~QtLifeCycle() {
    QObject::disconnect(_impl->stateConnection);
    if (auto* application = qGuiApp) application->removeEventFilter(_impl->filter.get());
}

void QtLifeCycle::exit() { Runtime::current().quit(0); }

void QtLifeCycle::setKeepAwake(bool keepAwake) {
    Trace::line(keepAwake ? "life cycle: the screen is to stay awake" : "life cycle: the screen may sleep");
}

}  // namespace platform
