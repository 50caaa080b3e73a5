#include "platform/qt/services/QtDialogPlacement.hpp"

#include <QDialog>
#include <QWindow>

namespace platform {

void showOverWindow(QDialog& dialog, QWindow* window) {
    if (window) {
        dialog.setWindowModality(Qt::WindowModal);
        // The dialog's own window exists from here on, so that it can name the window it belongs to;
        // the dialog centres itself over that one as it shows.
        dialog.winId();
        dialog.windowHandle()->setTransientParent(window);
    }
    dialog.show();
}

}  // namespace platform
