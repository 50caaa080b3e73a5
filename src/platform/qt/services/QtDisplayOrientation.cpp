/*
 * Watches the window's size and its screen, works out from them how the device is held, and
 * reports that to the base class through deviceTurned(). Signals are not handled on the spot but
 * posted to the runtime's loop, while the starting orientation is reported straight from the
 * constructor. In displayTurned() the stage gets the matching shape, built from the upright size
 * recorded at construction.
 */
#include "platform/qt/services/QtDisplayOrientation.hpp"

#include "platform/events/LifetimeToken.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Stage.hpp"

#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace platform {

struct QtDisplayOrientation::Impl {
    Stage& stage;
    QWindow& window;
    // The stage upright: its short side across.
    double uprightWidth, uprightHeight;
    // Kept so that the destructor can cut them: the connected lambdas hold a bare pointer to this
    // object, and Qt does not know when it goes.
    QMetaObject::Connection widthChanged, heightChanged, screenChanged, screenTurned;
    LifetimeToken lifetime;

    Impl(Stage& s, QWindow& w)
        : stage(s), window(w), uprightWidth(std::min(s.stageWidth(), s.stageHeight())),
          uprightHeight(std::max(s.stageWidth(), s.stageHeight())) {}

    // The screen's angle counts only on a natively portrait screen. Other screens, and a window
    // without one, fall through to the window's shape, where a square window counts as upright.
    std::string deviceOrientation() const {
        const QScreen* screen = window.screen();
        if (screen && screen->nativeOrientation() == Qt::PortraitOrientation) {
            switch (screen->angleBetween(screen->nativeOrientation(), screen->orientation())) {
            case 90: return ROTATED_LEFT;
            case 180: return UPSIDE_DOWN;
            case 270: return ROTATED_RIGHT;
            default: return DEFAULT;
            }
        }
        return window.width() > window.height() ? ROTATED_LEFT : DEFAULT;
    }
};

QtDisplayOrientation::QtDisplayOrientation(Stage& stage, QWindow& window)
    : _impl(std::make_unique<Impl>(stage, window)) {
    // The orientation is read when the posted task runs, so after several quick signals each task
    // sees the state of that moment. Disconnecting does not recall a task already posted, hence
    // the token, checked before anything of this object is touched.
    const auto turnLater = [this, alive = _impl->lifetime.watch()] {
        Runtime::current().post([this, alive] {
            if (alive.alive()) deviceTurned(_impl->deviceOrientation());
        });
    };
    // Drops the previous screen's connection first, so that a screen the window has left can no
    // longer report turns.
    const auto followScreen = [this, turnLater](QScreen* screen) {
        QObject::disconnect(_impl->screenTurned);
        if (screen) _impl->screenTurned = QObject::connect(screen, &QScreen::orientationChanged, turnLater);
    };
    _impl->widthChanged = QObject::connect(&window, &QWindow::widthChanged, turnLater);
    _impl->heightChanged = QObject::connect(&window, &QWindow::heightChanged, turnLater);
    // Another screen may have another native orientation, so the move itself can change the
    // answer.
    _impl->screenChanged =
        QObject::connect(&window, &QWindow::screenChanged, [followScreen, turnLater](QScreen* screen) {
            followScreen(screen);
            turnLater();
        });
    // The signal tells only of later changes, so the first screen is followed by hand.
    followScreen(window.screen());
    // A window started wide, before anything turns.
    deviceTurned(_impl->deviceOrientation());
}

QtDisplayOrientation::~QtDisplayOrientation() {
    for (auto* connection : {&_impl->widthChanged, &_impl->heightChanged, &_impl->screenChanged, &_impl->screenTurned})
        QObject::disconnect(*connection);
}

// Sets the size from the upright sides instead of swapping the current ones, so repeating a turn
// changes nothing. A 320x480 stage becomes 480x320 for either sideways turn and stays 320x480
// upside down.
void QtDisplayOrientation::displayTurned(const std::string& orientation) {
    const bool sideways = orientation == ROTATED_LEFT || orientation == ROTATED_RIGHT;
    if (sideways)
        _impl->stage.setSize(_impl->uprightHeight, _impl->uprightWidth);
    else
        _impl->stage.setSize(_impl->uprightWidth, _impl->uprightHeight);
}

}  // namespace platform
