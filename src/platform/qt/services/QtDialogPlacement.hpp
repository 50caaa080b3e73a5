#pragma once

class QDialog;
class QWindow;

namespace platform {

// Shows a dialog of the application's as a phone shows its dialogs: centred over the application's
// window and modal to it, so that the window takes no input until the dialog closes. Without a window
// the dialog opens where the desktop puts it, modal to nothing.
void showOverWindow(QDialog& dialog, QWindow* window);

}  // namespace platform
