#include "platform/qt/services/QtDialogPlacement.hpp"

#include <QDialog>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace platform {

void showOverWindow(QDialog& dialog, QWindow* window) {
    if (!window) {
        dialog.show();
        return;
    }
    dialog.setWindowModality(Qt::WindowModal);
    // The dialog's own window exists from here on, so that it can name the window it belongs to.
    dialog.winId();
    dialog.windowHandle()->setTransientParent(window);
    dialog.show();
    // Placed once shown: a message box takes its size only as it shows, after the toolkit placed it.
    QRect placed(QPoint(), dialog.frameGeometry().size());
    placed.moveCenter(window->frameGeometry().center());
    if (const QScreen* screen = window->screen()) {
        // Whole on the screen, even where the window is not.
        const QRect room = screen->availableGeometry();
        placed.moveLeft(
            std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - placed.width() + 1)));
        placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() - placed.height() + 1)));
    }
    dialog.move(placed.topLeft());
}

}  // namespace platform
